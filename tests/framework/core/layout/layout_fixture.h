#pragma once

// Layout files written into a fresh device system folder, read with a resource reader.

#include <string_view>

#include "framework/core/layout/resource_reader.h"
#include "platform/base/ref_ptr.h"
#include "tests/platform/files/device_fixture.h"

namespace framework {

class LayoutTest : public platform::DeviceFixture {
 protected:
  // Writes `xml` as the device file \windows\<name>.
  void WriteLayout(std::string_view name, std::string_view xml) const;
  // Reads \windows\<name> into a new reader kept in reader_.
  platform::HRESULT Load(std::u16string_view name);
  // Writes and reads a layout; the root form's description, or null.
  CResourceForm* LoadForm(std::string_view xml);

  platform::RefPtr<CResourceReader> reader_;
};

}  // namespace framework
