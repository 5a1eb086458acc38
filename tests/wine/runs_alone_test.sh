#!/usr/bin/env bash
# The Windows programs run alone on a bare Windows: every DLL they load is one of Windows' own,
# none of the compiler's run-time libraries (libstdc++, libgcc, winpthread) nor any other.
#   runs_alone_test.sh OBJDUMP PROGRAM.exe...
set -euo pipefail
objdump=$1
shift
status=0
for program in "$@"; do
  imports=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
  [[ -n $imports ]] || { echo "$program: no imported DLLs found" >&2; status=1; }
  for dll in $imports; do
    if ! grep -qix "$dll" <<<"KERNEL32.dll
USER32.dll
GDI32.dll
ADVAPI32.dll
SHELL32.dll
OLE32.dll
OLEAUT32.dll
COMCTL32.dll
COMDLG32.dll
WINMM.dll
msvcrt.dll"; then
      echo "$program: loads $dll, which a bare Windows does not have" >&2
      status=1
    fi
  done
done
exit $status
