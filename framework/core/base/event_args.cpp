#include "framework/core/base/event_args.h"

namespace framework {

CEventArgs* GetEmptyEventArgs() {
  static CEventArgs empty;
  return &empty;
}

}  // namespace framework
