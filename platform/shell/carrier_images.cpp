#include "platform/shell/carrier_images.h"

#include "platform/modules/module.h"

namespace platform {

HMODULE SHLoadCarrierImageModule(std::u16string_view library) {
  // Our carriers keep their pictures in the library itself; the module is a handle of its own.
  return LoadLibraryEx(library, LOAD_LIBRARY_AS_DATAFILE);
}

}  // namespace platform
