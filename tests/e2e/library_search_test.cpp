// Libraries come from the system's own folder only: the program imports nothing that Windows
// would look for beside it first, and a file named after a library it uses, planted beside
// the program or in its working folder, is never loaded.
//
// Wine has no list of known libraries and prefers its own built-in ones, so the planted names
// are given the load order "native first" here, as Windows would treat them. Names that Wine's
// own built-in libraries load while the process starts (version, shcore, uxtheme) cannot be
// checked here: Wine loads a planted file of those for any program, before the program runs.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver_fixture_game.h"
#include "driver_lifecycle.h"
#include "driver_process.h"
#include "driver_scaling.h"
#include "driver_shortcuts.h"
#include "driver_task_dialog.h"
#include "driver_windows.h"
#include "record_lines.h"
#include "worked_layouts.h"

namespace {

// ---- The import table of the executable file ----

struct PeImage {
  std::vector<std::uint8_t> bytes;

  template <typename Record>
  const Record* at(std::size_t offset) const {
    if (offset + sizeof(Record) > bytes.size()) return nullptr;
    return reinterpret_cast<const Record*>(bytes.data() + offset);
  }
};

PeImage readFile(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  return {std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})};
}

// Where a relative virtual address lies in the file; nothing when no section holds it.
std::optional<std::size_t> fileOffset(const PeImage& image, const IMAGE_NT_HEADERS64& headers,
                                      std::size_t headersAt, DWORD address) {
  const std::size_t sectionsAt = headersAt + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                                 headers.FileHeader.SizeOfOptionalHeader;
  for (WORD i = 0; i < headers.FileHeader.NumberOfSections; ++i) {
    const auto* section =
        image.at<IMAGE_SECTION_HEADER>(sectionsAt + i * sizeof(IMAGE_SECTION_HEADER));
    if (section == nullptr) return std::nullopt;
    const DWORD start = section->VirtualAddress;
    if (address >= start && address < start + section->SizeOfRawData) {
      return section->PointerToRawData + (address - start);
    }
  }
  return std::nullopt;
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The names of the libraries in one import directory (ordinary or delay-loaded), lower-case;
// the descriptors of both kinds begin with their fields up to the library's name alike enough
// that only the name's place differs.
template <typename Descriptor>
std::vector<std::string> libraryNames(const PeImage& image, const IMAGE_NT_HEADERS64& headers,
                                      std::size_t headersAt, int directory,
                                      DWORD Descriptor::*nameField) {
  std::vector<std::string> names;
  const IMAGE_DATA_DIRECTORY& entry = headers.OptionalHeader.DataDirectory[directory];
  if (entry.VirtualAddress == 0) return names;
  std::optional<std::size_t> at = fileOffset(image, headers, headersAt, entry.VirtualAddress);
  for (; at; *at += sizeof(Descriptor)) {
    const auto* descriptor = image.at<Descriptor>(*at);
    if (descriptor == nullptr || descriptor->*nameField == 0) break;
    const auto nameAt = fileOffset(image, headers, headersAt, descriptor->*nameField);
    if (!nameAt || *nameAt >= image.bytes.size()) break;
    const char* name = reinterpret_cast<const char*>(image.bytes.data() + *nameAt);
    names.push_back(lowerCase(std::string(name, strnlen(name, image.bytes.size() - *nameAt))));
  }
  return names;
}

struct Imports {
  std::vector<std::string> ordinary;
  std::vector<std::string> delayed;
};

std::optional<Imports> importsOf(const std::wstring& path) {
  const PeImage image = readFile(path);
  const auto* dos = image.at<IMAGE_DOS_HEADER>(0);
  if (dos == nullptr || dos->e_magic != IMAGE_DOS_SIGNATURE) return std::nullopt;
  const auto headersAt = static_cast<std::size_t>(dos->e_lfanew);
  const auto* headers = image.at<IMAGE_NT_HEADERS64>(headersAt);
  if (headers == nullptr || headers->Signature != IMAGE_NT_SIGNATURE ||
      headers->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
    return std::nullopt;
  }
  return Imports{libraryNames(image, *headers, headersAt, IMAGE_DIRECTORY_ENTRY_IMPORT,
                              &IMAGE_IMPORT_DESCRIPTOR::Name),
                 libraryNames(image, *headers, headersAt, IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT,
                              &IMAGE_DELAYLOAD_DESCRIPTOR::DllNameRVA)};
}

// Windows takes these from its own folder whatever lies beside the program: the known
// libraries, and comctl32, which the manifest binds to the system's side-by-side store.
const std::vector<std::string> takenFromTheSystem = {"advapi32.dll", "comctl32.dll", "gdi32.dll",
                                                     "kernel32.dll", "msvcrt.dll",   "ole32.dll",
                                                     "oleaut32.dll", "shell32.dll",  "user32.dll"};

TEST(ProgramImports, OnlyLibrariesTheSystemTakesFromItsOwnFolder) {
  const std::optional<Imports> imports = importsOf(pixelfoldPath());
  ASSERT_TRUE(imports) << "pixelfold.exe is no 64-bit executable";
  EXPECT_FALSE(imports->ordinary.empty());
  for (const std::string& name : imports->ordinary) {
    EXPECT_NE(std::find(takenFromTheSystem.begin(), takenFromTheSystem.end(), name),
              takenFromTheSystem.end())
        << name << " would be looked for beside the program first";
  }
  EXPECT_TRUE(imports->delayed.empty()) << imports->delayed.front();
}

// ---- Planted libraries ----

enum class Plant { besideProgram, inWorkingFolder };

void PrintTo(Plant plant, std::ostream* out) {
  *out << (plant == Plant::besideProgram ? "BesideProgram" : "InWorkingFolder");
}

// The libraries the program itself loads: the magnification service, the composition test's
// library (only on systems that need composition), the common controls of the How to use
// dialog; and, for what system libraries load by name alone later on, a name of the tests'
// own that the stand-in asks for.
const std::vector<std::wstring> plantedNames = {L"Magnification.dll", L"dwmapi.dll",
                                                L"comctl32.dll", L"pixelfold_probe.dll"};

class PlantedLibrary : public LifecycleTest, public testing::WithParamInterface<Plant> {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    wchar_t overrides[1024] = {};
    GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides, 1024);
    previousOverrides = overrides;
    SetEnvironmentVariableW(L"WINEDLLOVERRIDES",
                            (previousOverrides + L";dwmapi,comctl32=n,b").c_str());
    SetEnvironmentVariableW(L"PIXELFOLD_SEARCH_PROBE", L"pixelfold_probe.dll");
  }
  void TearDown() override {
    LifecycleTest::TearDown();
    SetEnvironmentVariableW(L"WINEDLLOVERRIDES", previousOverrides.c_str());
    SetEnvironmentVariableW(L"PIXELFOLD_SEARCH_PROBE", nullptr);
    SetEnvironmentVariableW(L"PIXELFOLD_PLANTED_LOG", nullptr);
  }

  std::wstring previousOverrides;
};

TEST_P(PlantedLibrary, IsNeverLoaded) {
  const std::wstring programFolder = freshWorkingDirectory();
  const std::wstring workingFolder = freshWorkingDirectory();
  const std::wstring program = programFolder + L"\\pixelfold.exe";
  ASSERT_TRUE(CopyFileW(pixelfoldPath().c_str(), program.c_str(), FALSE));
  const std::wstring plantFolder =
      GetParam() == Plant::besideProgram ? programFolder : workingFolder;
  for (const std::wstring& name : plantedNames) {
    ASSERT_TRUE(CopyFileW((binDirectory() + L"\\planted\\planted_library.dll").c_str(),
                          (plantFolder + L"\\" + name).c_str(), FALSE));
  }
  const std::wstring log = workingFolder + L"\\planted-loads.txt";
  SetEnvironmentVariableW(L"PIXELFOLD_PLANTED_LOG", log.c_str());

  ASSERT_NO_FATAL_FAILURE(startProgramIn(workingFolder, L"", program));
  ASSERT_NO_FATAL_FAILURE(startGame(staysInPlace.game));
  // Uses the magnification service, and then the common controls' task dialog.
  ASSERT_NO_FATAL_FAILURE(scaleWithHotkey(staysInPlace.expected));
  ASSERT_TRUE(pressScaleHotkey(pixelfold));
  ASSERT_TRUE(eventually(desktopIsBack, pixelfold, game.window, gameOrigin));
  PostMessageW(findMainWindow(pixelfold.id), WM_COMMAND, 6, 0);
  ASSERT_TRUE(
      waitFor([&] { return !messageBoxes(pixelfold.id).empty(); }, std::chrono::seconds(5)));

  const std::vector<std::string> loads = completeLines(log);
  EXPECT_TRUE(loads.empty()) << loads.front();
}

INSTANTIATE_TEST_SUITE_P(Libraries, PlantedLibrary,
                         testing::Values(Plant::besideProgram, Plant::inWorkingFolder),
                         [](const testing::TestParamInfo<Plant>& info) {
                           return testing::PrintToString(info.param);
                         });

}  // namespace
