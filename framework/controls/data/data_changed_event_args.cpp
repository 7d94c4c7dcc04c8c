/*
 * A function-local static, built on the first call; callers borrow it and must not delete it.
 */
#include "framework/controls/data/data_changed_event_args.h"

namespace framework {

CDataChangedEventArgs* GetEmptyDataChangedEventArgs() {
  static CDataChangedEventArgs reset(DataChangeKind::kReset, kNoDataIndex);
  return &reset;
}

}  // namespace framework
