#!/usr/bin/env bash
# Checks, made here without Visual Studio, that the Windows build as its users run it works:
# every source compiled by clang in MSVC mode, the program configured and built without
# GoogleTest, every test file placed where the tests look under a multi-config generator,
# the static C runtime in MSVC's configure, and the resource scripts compiled by an
# rc.exe-compatible compiler.
# Prints one line per check and ends with a summary in ctest's words, which scripts/test.sh
# counts as it counts ctest's.
set -uo pipefail
cd "$(dirname "$0")/.."

readonly work=build/windows-checks
readonly mingw_cxx=x86_64-w64-mingw32-g++-posix
readonly googletest=/usr/src/googletest
jobs=$(nproc)
passed=0
failed=0

# Every C++ source that a Windows build compiles: all of them but the host-only ones.
windows_sources() {
  find src tests tools -name '*.cpp' ! -name '*_host.cpp' ! -path 'tests/fuzz/*' | sort
}

clang_in_msvc_mode() {
  local gcc_version cxx_headers
  gcc_version=$("$mingw_cxx" -dumpversion)  # such as 12-posix
  cxx_headers=/usr/lib/gcc/x86_64-w64-mingw32/$gcc_version/include/c++
  local flags=(
    # 19.20: Visual Studio 2019, the oldest that the README names.
    --target=x86_64-pc-windows-msvc -fms-compatibility -fms-compatibility-version=19.20
    -std=c++20 -fsyntax-only -Wall -Wextra -Werror
    # GCC's extensions (statement expressions, variable-length arrays, case ranges ...) are
    # what MSVC lacks, and clang accepts them silently otherwise.
    -Wpedantic
    # The MinGW headers in place of the Windows SDK's and Microsoft's C++ library.
    -nostdlibinc
    -isystem "$cxx_headers" -isystem "$cxx_headers/x86_64-w64-mingw32"
    -isystem /usr/x86_64-w64-mingw32/include
    # What those headers expect of the compiler they come with: a GCC of their version
    # (without one they take paths that no compiler accepts); strict ISO mode under
    # -std=c++20, which clang leaves unset with MS compatibility; and __declspec as a macro,
    # as MinGW's GCC defines it. Defined as itself, it keeps its meaning.
    -fgnuc-version="${gcc_version%%-*}" -D__STRICT_ANSI__ -D__declspec=__declspec
    # and the uuids that the Windows SDK gives the interfaces MinGW's own inline code passes
    # to __uuidof (read as a system header, so that its __declspec draws no warning).
    -isystem scripts/msvc-mode -include mingw_interface_ids.h
    # As CMakeLists.txt defines them for Windows and for MSVC.
    -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0601
    -D_CRT_SECURE_NO_WARNINGS
    -Isrc -Itests/support -Itests/e2e -Itools -isystem "$googletest/googletest/include"
  )
  local sources
  mapfile -t sources < <(windows_sources)
  ((${#sources[@]} > 0)) || return 1
  printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -n 1 clang++ "${flags[@]}" || return 1
  echo "${#sources[@]} sources, no error or warning"
}

# The Windows README's commands with a multi-config generator and no GoogleTest at hand:
# they give the program, and nothing else.
configure_without_googletest() {
  local tree=$work/no-googletest
  cmake -S . -B "$tree" -G "Ninja Multi-Config" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DPIXELFOLD_WERROR=ON -DGOOGLETEST_SOURCE_DIR="$tree/no-such-folder" &&
    cmake --build "$tree" --config Release -j"$jobs" || return 1
  local built
  built=$(cd "$tree/bin/Release" && find . -type f -printf '%P\n')
  echo "built: $built"
  [[ $built == pixelfold.exe ]]
}

# The programs and libraries a tree builds (file name ending .exe or .dll) in one of its
# configurations, as paths relative to the folder of the unit tests, from which the tests
# look for them. $1: the tree, configured with a query of CMake's file API; $2: the
# configuration's index.
runtime_layout() {
  local reply=$1/.cmake/api/v1/reply
  local targets
  mapfile -t targets < <(jq -r ".configurations[$2].targets[].jsonFile" "$reply"/codemodel-v2-*.json)
  local files
  files=$(cd "$reply" && jq -r '.artifacts[]?.path' "${targets[@]}" | grep -E '\.(exe|dll)$')
  local tests_folder
  tests_folder=$(dirname "$(grep -E '(^|/)unit_tests\.exe$' <<<"$files")")
  sed "s|^$tests_folder/||" <<<"$files" | sort
}

configure_with_file_api() {
  local tree=$1
  shift
  mkdir -p "$tree/.cmake/api/v1/query"
  touch "$tree/.cmake/api/v1/query/codemodel-v2"
  cmake -S . -B "$tree" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake "$@" >/dev/null
}

# Under a multi-config generator, as Visual Studio is, every configuration puts each file
# where the single-config tree that the suite runs from has it.
multi_config_layout() {
  configure_with_file_api "$work/single-config" -G Ninja &&
    configure_with_file_api "$work/multi-config" -G "Ninja Multi-Config" || return 1
  local expected
  expected=$(runtime_layout "$work/single-config" 0)
  [[ -n $expected ]] || return 1
  local configurations index ok=0
  configurations=$(jq '.configurations | length' "$work"/multi-config/.cmake/api/v1/reply/codemodel-v2-*.json)
  for ((index = 0; index < configurations; ++index)); do
    diff -u --label single-config --label "multi-config, configuration $index" \
      <(echo "$expected") <(runtime_layout "$work/multi-config" "$index") || ok=1
  done
  ((ok == 0)) || return 1
  echo "$(wc -l <<<"$expected") files in place in each of $configurations configurations"
}

# The Visual Studio build's configure, clang-cl standing in for cl.exe: every C and C++ file of
# every target, GoogleTest's too, is compiled for the static C runtime, in both build types.
# Without Microsoft's libraries nothing can be linked, so the configure's own probes are
# built as static libraries.
static_msvc_runtime() {
  local llvm_bin build_type tree total=0 ok=0
  llvm_bin=$(dirname "$(readlink -f "$(command -v clang)")")
  for build_type in Debug Release; do
    tree=$work/msvc-$build_type
    cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DCMAKE_SYSTEM_NAME=Windows \
      -DCMAKE_C_COMPILER="$llvm_bin/clang-cl" -DCMAKE_CXX_COMPILER="$llvm_bin/clang-cl" \
      -DCMAKE_RC_COMPILER="$llvm_bin/llvm-rc" -DCMAKE_AR="$llvm_bin/llvm-lib" \
      -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
      >/dev/null || return 1
    local runtime=-MT
    [[ $build_type == Debug ]] && runtime=-MTd
    local compilations='[.[] | select(.file | test("\\.(c|cc|cpp)$"))]'
    total=$((total + $(jq "$compilations | length" "$tree/compile_commands.json")))
    local others
    others=$(jq -r --arg flag " $runtime " \
      "$compilations[] | select(.command | contains(\$flag) | not) | .file" \
      "$tree/compile_commands.json")
    if [[ -n $others ]]; then
      echo "compiled without $runtime in $build_type:"
      echo "$others"
      ok=1
    fi
  done
  ((ok == 0 && total > 0)) || return 1
  echo "$total compilations on the static runtime"
}

# Every resource script that is not included by another one.
resource_scripts() {
  local scripts included
  scripts=$(find src tests -name '*.rc' | sort)
  included=$(grep -ho '#include "[^"]*\.rc"' $scripts | sed 's/.*"\(.*\)"/\1/' | sort -u)
  for script in $scripts; do
    grep -qxF "$(basename "$script")" <<<"$included" || echo "$script"
  done
}

llvm_rc() {
  local scripts script ok=0
  scripts=$(resource_scripts)
  [[ -n $scripts ]] || return 1
  mkdir -p "$work/resources"
  for script in $scripts; do
    llvm-rc /nologo /I /usr/x86_64-w64-mingw32/include \
      /FO "$work/resources/$(basename "$script" .rc).res" "$script" || { echo "in $script"; ok=1; }
  done
  ((ok == 0)) || return 1
  echo "$(wc -w <<<"$scripts") resource scripts"
}

# run_check NAME: runs the function NAME, its output kept in the work folder; shows its last
# line when it passes, all of it when it fails.
run_check() {
  local log=$work/$1.log
  if "$1" >"$log" 2>&1; then
    passed=$((passed + 1))
    echo "passed: $1: $(tail -n1 "$log")"
  else
    failed=$((failed + 1))
    echo "FAILED: $1"
    sed 's/^/    /' "$log"
  fi
}

bash scripts/install-deps.sh
rm -rf "$work"
mkdir -p "$work"
run_check clang_in_msvc_mode
run_check configure_without_googletest
run_check multi_config_layout
run_check static_msvc_runtime
run_check llvm_rc

total=$((passed + failed))
echo "$((total > 0 ? passed * 100 / total : 0))% tests passed, $failed tests failed out of $total"
((failed == 0))
