#include "tests/framework/core/layout/layout_fixture.h"

#include <string>

namespace framework {

void LayoutTest::WriteLayout(std::string_view name, std::string_view xml) const {
  Put(system_, std::string("windows/") + std::string(name), xml);
}

platform::HRESULT LayoutTest::Load(std::u16string_view name) {
  reader_ = platform::MakeRef<CResourceReader>();
  return reader_->Load(name, ReaderFlags::kPrependBaseFolder);
}

CResourceForm* LayoutTest::LoadForm(std::string_view xml) {
  WriteLayout("test.cpr", xml);
  if (platform::Failed(Load(u"test.cpr"))) {
    return nullptr;
  }
  return reader_->GetForm();
}

}  // namespace framework
