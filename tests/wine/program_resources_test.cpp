// The Windows program file's resources, read back as Windows reads them: its version (what
// Explorer's Details page shows), its icon group and its embedded manifest. The program file is
// named by PROGRAM_FILE, a Windows path.
#define UNICODE  // the resource types' wide forms (RT_ICON and the others)
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "texts/system_texts.h"

namespace {

// Widens the path byte by byte, which suits ASCII paths. With PROGRAM_FILE unset it gives an empty
// path, and the fixtures then fail in SetUp.
std::wstring ProgramFile() {
  const char* path = std::getenv("PROGRAM_FILE");
  return path ? std::wstring(path, path + std::strlen(path)) : std::wstring();
}

// The byte count is room enough, since a GBK character of one or two bytes becomes one UTF-16
// unit; the resize then cuts the rest. Invalid input makes the conversion return 0, hence an empty
// string, which the caller checks for.
std::wstring FromGbk(std::string_view gbk) {
  std::wstring wide(gbk.size(), L'\0');
  wide.resize(MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, gbk.data(), int(gbk.size()),
                                  wide.data(), int(wide.size())));
  return wide;
}

class VersionTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::wstring file = ProgramFile();
    DWORD ignored = 0;
    // The size is 0 when the file cannot be read or has no version resource, so an empty block
    // stands for both.
    block_.resize(GetFileVersionInfoSizeW(file.c_str(), &ignored));
    ASSERT_FALSE(block_.empty()) << "no version resource in the program file";
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, DWORD(block_.size()), block_.data()));
  }

  // The string that the version resource's table 080404b0 holds under NAME.
  std::wstring String(const wchar_t* name) {
    void* value = nullptr;
    UINT characters = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
    // For a string the length comes back in characters, not bytes. The value points into block_,
    // and a missing name yields "(none)", so a failed comparison shows that it was missing.
    if (!VerQueryValueW(block_.data(), path.c_str(), &value, &characters) || !value) return L"(none)";
    const auto* text = static_cast<const wchar_t*>(value);
    return std::wstring(text, wcsnlen(text, characters));
  }

  // The raw version resource. VerQueryValueW and the Block tree hand out pointers into it, so it
  // must not be resized after SetUp.
  std::vector<char> block_;
};

TEST_F(VersionTest, FileAndProductVersionAre1_1_0_0) {
  void* value = nullptr;
  UINT bytes = 0;
  ASSERT_TRUE(VerQueryValueW(block_.data(), L"\\", &value, &bytes));
  ASSERT_EQ(bytes, sizeof(VS_FIXEDFILEINFO));
  const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
  // Each version's four numbers, highest first, 16 bits each.
  EXPECT_EQ(fixed.dwFileVersionMS, 0x0001'0001u);
  EXPECT_EQ(fixed.dwFileVersionLS, 0x0000'0000u);
  EXPECT_EQ(fixed.dwProductVersionMS, 0x0001'0001u);
  EXPECT_EQ(fixed.dwProductVersionLS, 0x0000'0000u);
  EXPECT_EQ(fixed.dwFileType, DWORD(VFT_APP));
  EXPECT_EQ(String(L"FileVersion"), L"1.1.0.0");
  EXPECT_EQ(String(L"ProductVersion"), L"1.1.0.0");
}

TEST_F(VersionTest, DescriptionAndProductNameAreTheProgramsName) {
  const std::wstring name = FromGbk(texts::程序名);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(String(L"FileDescription"), name);
  EXPECT_EQ(String(L"ProductName"), name);
}

// The version resource is a tree of blocks, each: its length in bytes, its value's length, its
// type, its key (UTF-16, ending in 0), its value and its children, each aligned on 4 bytes.
struct Block {
  const char* start;
  std::size_t length;
  std::wstring key;
  // Where the first child would begin, after the padded value; with no children this is at or past
  // the block's end.
  const char* children;
};

// Rounds the offset from the resource's start, not the address itself, up to a multiple of 4:
// offset 38 becomes 40, and 40 stays 40.
const char* Aligned(const char* start, const char* p) {
  return start + (p - start + 3) / 4 * 4;
}

// For the root, the 6-byte header and the key's 16 characters with its 0 end at offset 38, so the
// value starts at 40; its 52 bytes of VS_FIXEDFILEINFO put the children at 92.
Block ReadBlock(const char* start, const char* base) {
  Block block{start, 0, {}, nullptr};
  WORD header[3];
  std::memcpy(header, start, sizeof header);
  block.length = header[0];
  const auto* key = reinterpret_cast<const wchar_t*>(start + sizeof header);
  block.key = key;
  const char* value = Aligned(base, reinterpret_cast<const char*>(key + block.key.size() + 1));
  // Type 1 marks text, whose value length counts wide characters; other values are counted in
  // bytes.
  const std::size_t valueBytes = header[2] == 1 ? header[1] * sizeof(wchar_t) : header[1];
  block.children = Aligned(base, value + valueBytes);
  return block;
}

std::vector<Block> Children(const Block& parent, const char* base) {
  std::vector<Block> children;
  for (const char* p = parent.children; p < parent.start + parent.length;) {
    children.push_back(ReadBlock(p, base));
    // A length of 0 would leave p where it is and the loop would never end.
    if (children.back().length == 0) break;
    p = Aligned(base, p + children.back().length);
  }
  return children;
}

TEST_F(VersionTest, OneStringTableInSimplifiedChineseAndUtf16) {
  const char* base = block_.data();
  const Block root = ReadBlock(base, base);
  ASSERT_EQ(root.key, L"VS_VERSION_INFO");
  std::vector<std::wstring> tables;
  for (const Block& child : Children(root, base))
    if (child.key == L"StringFileInfo")
      for (const Block& table : Children(child, base)) tables.push_back(table.key);
  ASSERT_EQ(tables.size(), 1u);
  // The key is hexadecimal text and may be written in either case, 080404B0 or 080404b0.
  EXPECT_EQ(_wcsicmp(tables[0].c_str(), L"080404b0"), 0) << "the table is " << std::string(tables[0].begin(), tables[0].end());

  void* value = nullptr;
  UINT bytes = 0;
  ASSERT_TRUE(VerQueryValueW(block_.data(), L"\\VarFileInfo\\Translation", &value, &bytes));
  // One language and code page pair takes 4 bytes, so a second translation would fail here.
  ASSERT_EQ(bytes, 2 * sizeof(WORD));
  const auto* translation = static_cast<const WORD*>(value);
  EXPECT_EQ(translation[0], 0x0804);
  EXPECT_EQ(translation[1], 0x04B0);
}

class ResourceTest : public testing::Test {
 protected:
  void SetUp() override {
    // Mapped as data, the program file runs none of its code and needs none of its DLLs, yet the
    // resource functions accept the handle.
    module_ = LoadLibraryExW(ProgramFile().c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << "cannot open the program file, error " << GetLastError();
  }
  void TearDown() override {
    // TearDown runs even when the assertion in SetUp failed, and module_ is null then.
    if (module_) FreeLibrary(module_);
  }

  // The view points into the mapped module and lasts only until TearDown frees it. An empty view
  // means that there is no such resource.
  std::string_view Resource(LPCWSTR name, LPCWSTR type) {
    HRSRC found = FindResourceW(module_, name, type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module_, found);
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module_, found)};
  }

  HMODULE module_ = nullptr;
};

#pragma pack(push, 2)
// An entry of the group as stored in the file, 14 bytes. Without the 2-byte packing the compiler
// would pad it to 16, and both the size check and the step from entry to entry would be off.
struct IconGroupEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bitsPerPixel;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

// The program's one icon group holds the icon in 16, 32, 48 and 256 pixels; each picture is one
// that Windows makes an icon of that size from, and the 48-pixel one is a bitmap in 24-bit colour.
TEST_F(ResourceTest, IconGroupHasFourSizesWith48In24BitColour) {
  const std::string_view group = Resource(MAKEINTRESOURCE(1), RT_GROUP_ICON);
  ASSERT_GE(group.size(), 6u) << "no icon group 1";
  WORD count = 0;
  // The header is three 16-bit words, the count last, at offset 4. Four entries make a group of 6
  // + 4 * 14 = 62 bytes.
  std::memcpy(&count, group.data() + 4, sizeof count);
  ASSERT_EQ(group.size(), 6 + count * sizeof(IconGroupEntry));
  std::multiset<int> sizes;
  for (WORD i = 0; i < count; ++i) {
    IconGroupEntry entry;
    std::memcpy(&entry, group.data() + 6 + i * sizeof entry, sizeof entry);
    // The width is a single byte, which cannot hold 256; the format writes 0 for it.
    const int side = entry.width ? entry.width : 256;
    sizes.insert(side);
    const std::string_view picture = Resource(MAKEINTRESOURCE(entry.id), RT_ICON);
    ASSERT_EQ(picture.size(), entry.bytes) << side << " pixels";
    // Zero for both wanted sizes, without LR_DEFAULTSIZE, keeps the picture's own size, so the
    // width checked below is the picture's and not a scaled one.
    HICON icon = CreateIconFromResourceEx(
        reinterpret_cast<BYTE*>(const_cast<char*>(picture.data())), DWORD(picture.size()), TRUE,
        0x00030000, 0, 0, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr) << "Windows makes no icon of the " << side << "-pixel picture";
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, side);
    // GetIconInfo makes new bitmaps that the caller owns; destroying the icon does not free them.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    if (side == 48) {
      BITMAPINFOHEADER header;
      ASSERT_GE(picture.size(), sizeof header);
      std::memcpy(&header, picture.data(), sizeof header);
      // A picture stored as PNG would fail here, as its first bytes are the PNG signature and not
      // this header's size.
      EXPECT_EQ(header.biSize, sizeof header);
      EXPECT_EQ(header.biBitCount, 24);
      EXPECT_EQ(header.biWidth, 48);
    }
  }
  // A multiset, so that a size held twice fails as well as a missing one.
  EXPECT_EQ(sizes, (std::multiset<int>{16, 32, 48, 256}));
}

// The manifest that Windows reads when it starts the program (resource type 24, number 1).
TEST_F(ResourceTest, ManifestIsEmbeddedForTheProcess) {
  const std::string_view manifest = Resource(MAKEINTRESOURCE(1), RT_MANIFEST);
  ASSERT_FALSE(manifest.empty()) << "no manifest 1";
  for (const char* setting : {"Microsoft.Windows.Common-Controls", "6.0.0.0", "PerMonitorV2, PerMonitor",
                              "true/pm", "asInvoker"})
    EXPECT_NE(manifest.find(setting), std::string_view::npos) << setting;
}

}  // namespace
