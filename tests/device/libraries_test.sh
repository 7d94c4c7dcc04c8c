#!/usr/bin/env bash
# The two libraries the phone loads offer exactly their entry points and exports, and need no shared
# library but the platform's and the C++ runtime.
#   libraries_test.sh HOME_LIBRARY PLAYER_PLUGIN
set -euo pipefail
runtime="libatrium_platform.so libstdc++.so.6 libm.so.6 libgcc_s.so.1 libc.so.6"
failed=0

check() {
  local library=$1 expected=$2
  local exported needed
  exported=$(nm -D --defined-only "$library" | awk '{print $3}' | sort | xargs)
  if [[ $exported != "$expected" ]]; then
    echo "$(basename "$library") exports: $exported" >&2
    echo "expected:  $expected" >&2
    failed=1
  fi
  needed=$(readelf -d "$library" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | xargs)
  for name in $needed; do
    # The sanitizer builds add their runtimes.
    if [[ " $runtime " != *" $name "* && ! $name =~ ^lib(a|ub|t)san\.so\.[0-9]+$ ]]; then
      echo "$(basename "$library") needs $name" >&2
      failed=1
    fi
  done
  [[ " $needed " == *" libatrium_platform.so "* ]] || { echo "$(basename "$library") does not need the platform" >&2; failed=1; }
}

check "$1" "AtriumModuleEntry AtriumOrdinalExports ClearMessagePageData CreatePlazaWrapperDataSource InitializeFromRegKey OnInputToPageData"
check "$2" "AtriumModuleEntry DllCanUnloadNow DllGetClassObject DllRegisterServer"
exit $failed
