// The resources of the built pixelfold.exe: version information, manifest and icons, read
// from the file the way Windows and other copies of the program read them.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Locates pixelfold.exe beside the running test executable and compares its resources with tables
// of expected values. The version tests query the file by path, while the manifest and icon tests
// map it through DataFile and copy single resources out with resourceBytes. The copied bytes then
// pass through small parsers (manifestText and findElement for XML, groupEntries and decodeIcon
// for icons) that hand back an empty result when the data is missing. The tests share no state:
// each reads the file anew, and in the parameterised suites each table row becomes a test of its
// own.
std::wstring programPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A truncated path is reported as a length equal to the buffer size, so only a smaller length
    // is complete. A path of 300 characters first gives 260, the buffer grows to 520, and the
    // second call gives 300.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  // The + 1 keeps the backslash. Without any backslash, npos + 1 wraps to 0 and the bare file name
  // is left.
  return path.substr(0, path.find_last_of(L'\\') + 1) + L"pixelfold.exe";
}

// The resources without running the program's code.
struct DataFile {
  // Null when the file cannot be opened, which users of this struct check first. A module loaded
  // this way serves for reading resources, not for calling functions in it.
  HMODULE module = LoadLibraryExW(programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  DataFile() = default;
  // The destructor frees the module, so a copy would free it a second time.
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  ~DataFile() {
    if (module != nullptr) FreeLibrary(module);
  }
};

// Empty when the resource is missing.
std::vector<std::uint8_t> resourceBytes(HMODULE module, const wchar_t* type, WORD id) {
  // A numeric resource id travels in the pointer argument, which is what MAKEINTRESOURCEW makes of
  // it.
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, found);
  const auto* data = static_cast<const std::uint8_t*>(LockResource(loaded));
  if (data == nullptr) return {};
  // Copies the bytes, because the locked pointer leads into the mapped module and dies with it.
  // The copy may outlive the DataFile, and a resource lock needs no release.
  return {data, data + SizeofResource(module, found)};
}

// ---- Version information ----

std::vector<std::uint8_t> versionBlock() {
  const std::wstring path = programPath();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<std::uint8_t> block(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data())) return {};
  return block;
}

// One string of the version block. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct VersionStringCase {
  const char* name;
  const wchar_t* key;
  const wchar_t* expected;
};

const VersionStringCase versionStringCases[] = {
    // Other copies find a running one by this text.
    {"FileDescription", L"FileDescription", L"Pixelfold by Quennel"},
    {"ProductName", L"ProductName", L"Pixelfold by Quennel"},
    {"FileVersion", L"FileVersion", L"2.18.0.0"},
    {"ProductVersion", L"ProductVersion", L"2.18.0.0"},
    {"OriginalFilename", L"OriginalFilename", L"pixelfold.exe"},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages instead
// of the raw bytes of the struct.
void PrintTo(const VersionStringCase& c, std::ostream* out) { *out << c.name; }

class VersionString : public testing::TestWithParam<VersionStringCase> {};

TEST_P(VersionString, HasItsValueUnderTheBritishUtf16Block) {
  std::vector<std::uint8_t> block = versionBlock();
  ASSERT_FALSE(block.empty()) << "no version information, error " << GetLastError();
  // The block is named by language and code page in hexadecimal: 0809 is British English and 04b0
  // is 1200, UTF-16. The translation test below checks the same pair as numbers.
  const std::wstring subBlock = std::wstring(L"\\StringFileInfo\\080904b0\\") + GetParam().key;
  void* value = nullptr;
  UINT length = 0;
  // VerQueryValueW gives a pointer into block rather than a copy, so block must stay alive for as
  // long as value is read.
  ASSERT_TRUE(VerQueryValueW(block.data(), subBlock.c_str(), &value, &length));
  ASSERT_GT(length, 0u);
  EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(value)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Resources, VersionString, testing::ValuesIn(versionStringCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionInformation, HasExactlyOneTranslationBritishEnglishUtf16) {
  std::vector<std::uint8_t> block = versionBlock();
  ASSERT_FALSE(block.empty());
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length));
  // One translation is a language word and a code page word, 4 bytes together. A second
  // translation would make the length 8 and fail here.
  ASSERT_EQ(length, 2 * sizeof(WORD));
  const auto* entry = static_cast<const WORD*>(value);
  EXPECT_EQ(entry[0], 0x0809);
  EXPECT_EQ(entry[1], 0x04B0);
}

TEST(VersionInformation, FixedFileInfoIs2_18_0_0) {
  std::vector<std::uint8_t> block = versionBlock();
  ASSERT_FALSE(block.empty());
  void* value = nullptr;
  UINT length = 0;
  // The root path selects the fixed binary part, which is stored apart from the strings and can
  // therefore differ from them.
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // The high word is the major and the low word the minor version: 2 and 18 give 0x00020012. The
  // LS half holds the last two numbers, both 0.
  EXPECT_EQ(fixed->dwFileVersionMS, (2u << 16) | 18u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, (2u << 16) | 18u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

// ---- Manifest ----

std::string manifestText() {
  DataFile file;
  // A file that cannot be opened gives the same empty text as a missing manifest; the tests assert
  // that the text is not empty before they search it.
  if (file.module == nullptr) return {};
  const std::vector<std::uint8_t> bytes =
      resourceBytes(file.module, RT_MANIFEST, 1);  // id 1: read at process creation
  std::string text(bytes.begin(), bytes.end());
  // So that a commented-out element does not count.
  for (std::size_t start; (start = text.find("<!--")) != std::string::npos;) {
    const std::size_t end = text.find("-->", start);
    // Removes the comment with its closing mark, or everything to the end when it is never closed.
    // In "a<!--b-->c" start is 1 and end is 6, so 8 characters go and "ac" is left.
    text.erase(start, end == std::string::npos ? std::string::npos : end + 3 - start);
  }
  return text;
}

// Exactly the four characters XML counts as white space; std::isspace would accept more and
// depends on the locale.
bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The value of name="..." in an element's start tag; empty when absent.
std::string attribute(const std::string& tag, const std::string& name) {
  // The opening quote is part of the key, so a match needs double quotes and no space around the
  // equals sign.
  const std::string key = name + "=\"";
  for (std::size_t at = 0; (at = tag.find(key, at)) != std::string::npos; ++at) {
    if (at == 0 || !isXmlSpace(tag[at - 1])) continue;  // part of a longer name
    const std::size_t begin = at + key.size();
    // In <dpiAware xmlns="x"> the key is found at 10 and is 7 long, so the value begins at 17 and
    // ends before the quote at 18.
    return tag.substr(begin, tag.find('"', begin) - begin);
  }
  return {};
}

// An empty tag means that no element was found, since a found one holds at least its brackets and
// name.
struct Element {
  std::string tag;   // from '<' to '>'
  std::string text;  // up to the next '<'
};

// The first element with this name, and with the selecting attribute value if one is given.
Element findElement(const std::string& xml, const std::string& name, const char* selectName,
                    const char* selectValue) {
  for (std::size_t at = 0; (at = xml.find("<" + name, at)) != std::string::npos; ++at) {
    // Stays in range even when the name ends the text: the index is then the string's size, which
    // reads as a null character and is rejected below.
    const char after = xml[at + 1 + name.size()];
    // A search for dpiAware also hits <dpiAwareness, where the next character is n, so the search
    // moves on.
    if (!isXmlSpace(after) && after != '/' && after != '>') continue;  // a longer name
    const std::size_t close = xml.find('>', at);
    if (close == std::string::npos) break;
    Element element{xml.substr(at, close + 1 - at), {}};
    // Compares contents, as attribute returns a std::string. An element without the attribute
    // gives an empty value and is passed over. A caller that gives selectName must give
    // selectValue too.
    if (selectName != nullptr && attribute(element.tag, selectName) != selectValue) continue;
    // A tag ending in "/>" has no text. Otherwise the text is taken as it stands, white space
    // included: in <dpiAware>True/PM</dpiAware> close is 9 and the next '<' is at 17, which leaves
    // 7 characters.
    if (element.tag[element.tag.size() - 2] != '/')
      element.text = xml.substr(close + 1, xml.find('<', close) - close - 1);
    return element;
  }
  return {};
}

// One value expected in the manifest. selectName and selectValue are either both set or both null.
struct ManifestCase {
  const char* name;
  const char* element;
  const char* selectName;  // picks one of several elements of that name, or null
  const char* selectValue;
  const char* attribute;  // null: the element's text
  const char* expected;
};

// A manifest can hold several assemblyIdentity elements, among them the program's own, so the rows
// for this dependency select it by name.
constexpr const char* kCommonControls = "Microsoft.Windows.Common-Controls";

const ManifestCase manifestCases[] = {
    {"ExecutionLevel", "requestedExecutionLevel", nullptr, nullptr, "level", "asInvoker"},
    {"UiAccess", "requestedExecutionLevel", nullptr, nullptr, "uiAccess", "false"},
    {"CommonControlsVersion", "assemblyIdentity", "name", kCommonControls, "version", "6.0.0.0"},
    {"CommonControlsType", "assemblyIdentity", "name", kCommonControls, "type", "win32"},
    {"CommonControlsArchitecture", "assemblyIdentity", "name", kCommonControls,
     "processorArchitecture", "*"},
    {"CommonControlsKey", "assemblyIdentity", "name", kCommonControls, "publicKeyToken",
     "6595b64144ccf1df"},
    {"CommonControlsLanguage", "assemblyIdentity", "name", kCommonControls, "language", "*"},
    {"DpiAware", "dpiAware", nullptr, nullptr, nullptr, "True/PM"},
    {"DpiAwareNamespace", "dpiAware", nullptr, nullptr, "xmlns",
     "http://schemas.microsoft.com/SMI/2005/WindowsSettings"},
    {"DpiAwareness", "dpiAwareness", nullptr, nullptr, nullptr, "PerMonitorV2,PerMonitor"},
    {"DpiAwarenessNamespace", "dpiAwareness", nullptr, nullptr, "xmlns",
     "http://schemas.microsoft.com/SMI/2016/WindowsSettings"},
};

void PrintTo(const ManifestCase& c, std::ostream* out) { *out << c.name; }

class ManifestValue : public testing::TestWithParam<ManifestCase> {};

TEST_P(ManifestValue, HasItsValue) {
  const ManifestCase& c = GetParam();
  const std::string manifest = manifestText();
  ASSERT_FALSE(manifest.empty()) << "no RT_MANIFEST resource 1";
  const Element element = findElement(manifest, c.element, c.selectName, c.selectValue);
  // Checked first, because a missing element would otherwise show up below only as an unexplained
  // empty value.
  ASSERT_FALSE(element.tag.empty()) << "no <" << c.element << "> element";
  EXPECT_EQ(c.attribute != nullptr ? attribute(element.tag, c.attribute) : element.text, c.expected)
      << element.tag;
}

INSTANTIATE_TEST_SUITE_P(Resources, ManifestValue, testing::ValuesIn(manifestCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The id is compared as plain text, so its braces and letter case must match the manifest exactly.
struct SupportedSystemCase {
  const char* name;
  const char* id;
};

const SupportedSystemCase supportedSystemCases[] = {
    {"Vista", "{e2011457-1546-43c5-a5fe-008deee3d3f0}"},
    {"Windows7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
    {"Windows8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
    {"Windows8_1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
    {"Windows10", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
};

void PrintTo(const SupportedSystemCase& c, std::ostream* out) { *out << c.name; }

class SupportedSystem : public testing::TestWithParam<SupportedSystemCase> {};

// Without its entry, that Windows version treats the program as written for an older one.
TEST_P(SupportedSystem, IsDeclaredInTheManifest) {
  const std::string manifest = manifestText();
  ASSERT_FALSE(manifest.empty()) << "no RT_MANIFEST resource 1";
  EXPECT_FALSE(findElement(manifest, "supportedOS", "Id", GetParam().id).tag.empty());
}

INSTANTIATE_TEST_SUITE_P(Resources, SupportedSystem, testing::ValuesIn(supportedSystemCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Windows' side-by-side loader parses the manifest and resolves its dependency here; a
// malformed one would make the program fail to start.
TEST(Manifest, IsAcceptedByTheLoader) {
  const std::wstring path = programPath();
  ACTCTXW context{};
  context.cbSize = sizeof(context);
  // Without this flag lpResourceName would be ignored.
  context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = path.c_str();
  context.lpResourceName = MAKEINTRESOURCEW(1);
  HANDLE handle = CreateActCtxW(&context);
  // CreateActCtxW reports failure with INVALID_HANDLE_VALUE, not with null.
  ASSERT_NE(handle, INVALID_HANDLE_VALUE) << "error " << GetLastError();
  ReleaseActCtx(handle);
}

// ---- Icons ----

// The layout of a group icon resource (GRPICONDIR and its entries, packed), which no
// Windows header declares.
constexpr std::size_t kGroupHeaderSize = 6;
// The fields are read by offset, because a struct with a 32-bit member would be padded from 14 to
// 16 bytes. An entry in an .ico file does take 16: it ends in a 4-byte file offset where this one
// has a 2-byte resource id.
constexpr std::size_t kGroupEntrySize = 14;

struct GroupEntry {
  int width;  // 0 in the resource means 256
  int height;
  int bitCount;
  std::uint32_t bytes;
  WORD iconId;  // the RT_ICON resource holding the image
};

// Little-endian, with no bounds check: the caller makes sure that at + 1 is inside the data.
WORD readWord(const std::vector<std::uint8_t>& data, std::size_t at) {
  return static_cast<WORD>(data[at] | data[at + 1] << 8);
}

// The high word is widened to unsigned before the shift, as a WORD would be promoted to int and
// could run into the sign bit. Bytes 68 04 00 00 give 0x0468, which is 1128.
std::uint32_t readDword(const std::vector<std::uint8_t>& data, std::size_t at) {
  return readWord(data, at) | static_cast<std::uint32_t>(readWord(data, at + 2)) << 16;
}

// Fails the test (and returns nothing) when the resource is missing or malformed.
std::vector<GroupEntry> groupEntries(HMODULE module, WORD groupId) {
  const std::vector<std::uint8_t> data = resourceBytes(module, RT_GROUP_ICON, groupId);
  if (data.size() < kGroupHeaderSize) {
    ADD_FAILURE() << "no group icon " << groupId;
    return {};
  }
  EXPECT_EQ(readWord(data, 0), 0) << "reserved";
  EXPECT_EQ(readWord(data, 2), 1) << "type: icon";
  const std::size_t count = readWord(data, 4);
  // Five entries need exactly 6 + 5 * 14 = 76 bytes. This check keeps every read in the loop below
  // within the data.
  if (data.size() != kGroupHeaderSize + count * kGroupEntrySize) {
    ADD_FAILURE() << "group icon " << groupId << " has " << data.size() << " bytes for " << count
                  << " entries";
    return {};
  }
  std::vector<GroupEntry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kGroupHeaderSize + i * kGroupEntrySize;
    entries.push_back({data[at] == 0 ? 256 : data[at], data[at + 1] == 0 ? 256 : data[at + 1],
                       readWord(data, at + 6), readDword(data, at + 8), readWord(data, at + 12)});
  }
  return entries;
}

// A decoded BMP-format icon image: BGRA rows top first, and the AND mask's transparency.
struct IconImage {
  int size = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB
  std::vector<bool> masked;
};

// Fails the test (and returns an empty image) unless the image is a 32-bit DIB of that size.
IconImage decodeIcon(const std::vector<std::uint8_t>& data, int size) {
  IconImage image;
  BITMAPINFOHEADER header{};
  if (data.size() < sizeof(header)) {
    ADD_FAILURE() << "icon image of " << size << " px missing or too short";
    return image;
  }
  std::memcpy(&header, data.data(), sizeof(header));
  const std::size_t colourBytes = static_cast<std::size_t>(size) * size * 4;
  // Mask rows hold one bit per pixel and are padded to 4 bytes: 48 pixels need 6 bytes and take 8,
  // and 16 pixels take 4.
  const std::size_t maskStride = (static_cast<std::size_t>(size) + 31) / 32 * 4;
  // The height counts the colour rows and the mask rows together, hence the doubling. A 16-pixel
  // image has 40 + 1024 + 64 = 1128 bytes. A PNG-compressed image fails here too.
  if (header.biSize != sizeof(header) || header.biWidth != size || header.biHeight != 2 * size ||
      header.biBitCount != 32 || header.biCompression != BI_RGB ||
      data.size() != sizeof(header) + colourBytes + maskStride * size) {
    ADD_FAILURE() << "icon image of " << size << " px is not a 32-bit DIB of that size";
    return image;
  }
  // Set only after all checks, so a size of 0 tells the caller that decoding failed.
  image.size = size;
  const std::uint8_t* colour = data.data() + sizeof(header);
  const std::uint8_t* mask = colour + colourBytes;
  for (int y = 0; y < size; ++y) {
    const int row = size - 1 - y;  // bottom-up
    for (int x = 0; x < size; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, colour + (static_cast<std::size_t>(row) * size + x) * 4, 4);
      image.pixels.push_back(pixel);
      // The leftmost pixel is the highest bit of its byte: x = 10 is in byte 1, shifted right by
      // 5. A set bit means transparent.
      image.masked.push_back((mask[row * maskStride + x / 8] >> (7 - x % 8) & 1) != 0);
    }
  }
  return image;
}

enum class Hue { Blue, Green };

struct IconCase {
  const char* name;
  WORD groupId;
  std::vector<int> sizes;
  Hue hue;
};

const IconCase iconCases[] = {
    {"Application101", 101, {96, 64, 48, 32, 16}, Hue::Blue},
    {"Normal200", 200, {96, 64, 48, 32, 16}, Hue::Blue},
    {"Waiting210", 210, {32, 16}, Hue::Green},
};

void PrintTo(const IconCase& c, std::ostream* out) { *out << c.name; }

class IconGroup : public testing::TestWithParam<IconCase> {};

TEST_P(IconGroup, HasExactlyTheListedSizesIn32Bit) {
  DataFile file;
  ASSERT_NE(file.module, nullptr) << "error " << GetLastError();
  std::vector<int> sizes;
  for (const GroupEntry& entry : groupEntries(file.module, GetParam().groupId)) {
    EXPECT_EQ(entry.height, entry.width);
    EXPECT_EQ(entry.bitCount, 32) << entry.width << " px";
    sizes.push_back(entry.width);
  }
  std::vector<int> expected = GetParam().sizes;
  // Sorted on both sides, so the order in the resource does not matter, while a missing,
  // additional or repeated size still fails.
  std::sort(sizes.begin(), sizes.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sizes, expected);
}

// Windows draws a 32-bit icon with its alpha channel; the AND mask is what older paths use,
// so both must agree, and an all-transparent alpha would make Windows fall back to the mask.
TEST_P(IconGroup, ImagesAre32BitDibsWithAlphaMatchingTheMask) {
  DataFile file;
  ASSERT_NE(file.module, nullptr);
  for (const GroupEntry& entry : groupEntries(file.module, GetParam().groupId)) {
    SCOPED_TRACE(testing::Message() << entry.width << " px");
    const std::vector<std::uint8_t> data = resourceBytes(file.module, RT_ICON, entry.iconId);
    // The group entry states the image's length a second time, and it must match the real
    // resource.
    EXPECT_EQ(data.size(), entry.bytes);
    const IconImage image = decodeIcon(data, entry.width);
    // decodeIcon has already reported the failure; going on would only add a misleading one about
    // opaque pixels.
    if (image.size == 0) continue;
    int opaque = 0;
    int disagreeing = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
      const std::uint32_t alpha = image.pixels[i] >> 24;
      if (alpha == 0xFF) ++opaque;
      // Only alpha 0 may be masked. A half-transparent pixel, say alpha 0x80, must have its mask
      // bit clear.
      if (image.masked[i] != (alpha == 0)) ++disagreeing;
    }
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(disagreeing, 0) << "pixels whose mask bit and alpha disagree";
  }
}

// The tray shows 200 normally and 210 while a delayed scaling waits: told apart by colour.
TEST_P(IconGroup, IsDrawnInItsColour) {
  DataFile file;
  ASSERT_NE(file.module, nullptr);
  for (const GroupEntry& entry : groupEntries(file.module, GetParam().groupId)) {
    SCOPED_TRACE(testing::Message() << entry.width << " px");
    const IconImage image =
        decodeIcon(resourceBytes(file.module, RT_ICON, entry.iconId), entry.width);
    std::uint64_t red = 0, green = 0, blue = 0;
    for (std::uint32_t pixel : image.pixels) {
      // The colour stored in a fully transparent pixel is never seen, so it must not count. A
      // pixel 0xFF2060C0 adds 32 to red, 96 to green and 192 to blue.
      if (pixel >> 24 == 0) continue;
      red += pixel >> 16 & 0xFF;
      green += pixel >> 8 & 0xFF;
      blue += pixel & 0xFF;
    }
    if (GetParam().hue == Hue::Blue) {
      EXPECT_GT(blue, green);
      EXPECT_GT(blue, red);
    } else {
      EXPECT_GT(green, blue);
      EXPECT_GT(green, red);
    }
  }
}

// What the tray and the window classes get from LoadIconW / LoadImageW.
TEST_P(IconGroup, LoadsAtEachSize) {
  DataFile file;
  ASSERT_NE(file.module, nullptr);
  for (int size : GetParam().sizes) {
    SCOPED_TRACE(testing::Message() << size << " px");
    // Loaded without LR_SHARED, so the icon belongs to the test and is destroyed below. LoadImageW
    // can scale another image to the size asked for; that each size is really present is checked
    // by HasExactlyTheListedSizesIn32Bit.
    auto icon = static_cast<HICON>(LoadImageW(file.module, MAKEINTRESOURCEW(GetParam().groupId),
                                              IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr) << "error " << GetLastError();
    ICONINFO info{};
    // GetIconInfo creates new bitmaps for the colours and the mask, which the caller must delete
    // apart from the icon.
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    ASSERT_NE(GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap), 0);
    EXPECT_EQ(bitmap.bmWidth, size);
    EXPECT_EQ(bitmap.bmHeight, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

INSTANTIATE_TEST_SUITE_P(Resources, IconGroup, testing::ValuesIn(iconCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IconGroups, ApplicationIconIsTheNormalTrayPicture) {
  DataFile file;
  ASSERT_NE(file.module, nullptr);
  const std::vector<GroupEntry> application = groupEntries(file.module, 101);
  const std::vector<GroupEntry> normal = groupEntries(file.module, 200);
  // With no entries the loop would compare nothing and the test would pass.
  ASSERT_FALSE(application.empty());
  for (const GroupEntry& entry : application) {
    SCOPED_TRACE(testing::Message() << entry.width << " px");
    // Images are paired by width, since the two groups may list them in a different order and
    // under different ids.
    const auto same = std::find_if(normal.begin(), normal.end(), [&](const GroupEntry& other) {
      return other.width == entry.width;
    });
    ASSERT_NE(same, normal.end());
    EXPECT_EQ(resourceBytes(file.module, RT_ICON, entry.iconId),
              resourceBytes(file.module, RT_ICON, same->iconId));
  }
}

}  // namespace
