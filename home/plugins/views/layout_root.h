#pragma once

// How the Slate and Quartz views find their subtree in the frame's form. A view's subtree is first found by
// its name ("<Name>Expanded") among the form's children; the frame's navigation then moves it into a list
// row, the dock, the operator bar or the focus highlight. The finder remembers the path it was first found
// at below the frame's list and, for every form it has seen, the subtree itself, so that a reload after a
// rotation back to an earlier form finds the subtree wherever the navigation put it. UI thread only.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/element/control.h"
#include "include/home/home_frame.h"
#include "platform/base/ref_ptr.h"

namespace home {

// A layout name holds at most this many characters with the terminator.
constexpr std::size_t kLayoutNameChars = 260;

class LayoutRootFinder {
 public:
  // `prefix` is the path below which the navigation keeps the subtree ("HomeNav.Focus.").
  explicit LayoutRootFinder(std::u16string_view prefix) : prefix_(prefix) {}

  // The subtree named `name` of the frame's current form; E_UNEXPECTED when there is none.
  platform::HRESULT Find(IHomeFrame* frame, std::u16string_view name, platform::RefPtr<framework::CControl>* root);
  // The subtree proved usable: found again for this form from now on.
  void Keep(IHomeFrame* frame, framework::CControl* root);
  // Forgets every form and subtree.
  void Clear();

 private:
  std::u16string prefix_;
  std::u16string path_;
  // Each form seen, held so that its address cannot come back as another form's, with the subtree.
  std::vector<std::pair<platform::RefPtr<framework::CControl>, platform::RefPtr<framework::CControl>>> seen_;
};

}  // namespace home
