/*
 * Looks a view's subtree up in three steps: the form already seen, then the remembered path, then
 * the bare name, which sets the path anew. Find records no form itself, so a caller has to follow
 * a usable result with Keep for the first step to work.
 */
#include "home/plugins/views/layout_root.h"

namespace home {

platform::HRESULT LayoutRootFinder::Find(IHomeFrame* frame, std::u16string_view name,
                                         platform::RefPtr<framework::CControl>* root) {
  *root = nullptr;
  if (!frame) {
    return platform::E_UNEXPECTED;
  }
  const framework::CControl* form = frame->GetFormElement(nullptr);
  // Keep admits no null form, so a frame without a form matches nothing here.
  for (const auto& [seen_form, seen_root] : seen_) {
    if (seen_form.Get() == form) {
      *root = seen_root;
      return platform::S_OK;
    }
  }
  framework::CControl* found = path_.empty() ? nullptr : frame->GetFormElement(path_.c_str());
  if (!found) {
    const std::u16string terminated(name);
    found = frame->GetFormElement(terminated.c_str());
    if (!found) {
      return platform::E_UNEXPECTED;
    }
    // With prefix "HomeNav.Focus." and a found element named "MailExpanded", the next search
    // starts at "HomeNav.Focus.MailExpanded".
    path_ = prefix_;
    if (const char16_t* found_name = found->GetName()) {
      path_.append(found_name);
    }
  }
  *root = platform::RefPtr<framework::CControl>(found);
  return platform::S_OK;
}

void LayoutRootFinder::Keep(IHomeFrame* frame, framework::CControl* root) {
  framework::CControl* form = frame ? frame->GetFormElement(nullptr) : nullptr;
  if (!form) {
    return;
  }
  for (const auto& seen : seen_) {
    if (seen.first.Get() == form) {
      return;
    }
  }
  seen_.emplace_back(platform::RefPtr<framework::CControl>(form), platform::RefPtr<framework::CControl>(root));
}

void LayoutRootFinder::Clear() {
  seen_.clear();
  path_.clear();
}

}  // namespace home
