// The built file: its headers, its imports and its resources.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "build_paths.h"
#include "forms/check.h"
#include "forms/handles.h"
#include "tests/support/image.h"

namespace {

using namespace std::string_literals;
using namespace support;

// Reads the launcher as Windows maps it into memory, not as the file lies on disk, so addresses
// from its headers can be followed directly.
class Executable : public testing::Test {
 protected:
  template <typename Type>
  [[nodiscard]] const Type* At(std::size_t address) const {
    return reinterpret_cast<const Type*>(reinterpret_cast<const char*>(module_.get()) + address);
  }

  [[nodiscard]] const IMAGE_NT_HEADERS& Headers() const {
    return *At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
  }

  [[nodiscard]] DWORD Directory(int entry) const {
    return Headers().OptionalHeader.DataDirectory[entry].VirtualAddress;
  }

  // The bytes of each resource, by "/type/name/language".
  [[nodiscard]] std::map<std::string, std::string> Resources(DWORD offset = 0,
                                                             const std::string& path = "") const {
    const DWORD root = Directory(IMAGE_DIRECTORY_ENTRY_RESOURCE);
    const auto* folder = At<IMAGE_RESOURCE_DIRECTORY>(root + offset);
    // The entries lie right behind the folder's header, the named ones before the numbered ones,
    // so both counts together give their number.
    const auto* entries = At<IMAGE_RESOURCE_DIRECTORY_ENTRY>(root + offset + sizeof *folder);
    std::map<std::string, std::string> resources;
    for (const auto& entry :
         std::span(entries, folder->NumberOfNamedEntries + folder->NumberOfIdEntries)) {
      const std::string name = path + "/" + std::to_string(entry.Name);
      if (entry.DataIsDirectory) {
        // Each level adds one part to the path: type 3, name 30001 and language 0 end up as
        // "/3/30001/0".
        resources.merge(Resources(entry.OffsetToDirectory, name));
      } else {
        // Offsets inside the tree count from its root, but the address in a data entry counts from
        // the start of the image. That is why root is added here and not for the bytes themselves.
        const auto* data = At<IMAGE_RESOURCE_DATA_ENTRY>(root + entry.OffsetToData);
        resources[name] = {At<char>(data->OffsetToData), data->Size};
      }
    }
    return resources;
  }

 private:
  // Maps the file without loading the libraries it imports and without running it.
  forms::Owned<HMODULE, FreeLibrary> module_{forms::Check(
      LoadLibraryExW(kLauncher.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES), "LoadLibraryEx")};
};

TEST_F(Executable, IsASmallWindowProgramWithAslrAndDep) {
  EXPECT_LE(std::filesystem::file_size(kLauncher), 850'000U);
  EXPECT_EQ(Headers().OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
  EXPECT_TRUE(Headers().OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
  EXPECT_TRUE(Headers().OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
  EXPECT_NE(Directory(IMAGE_DIRECTORY_ENTRY_BASERELOC), 0U);  // Or it can't be moved.
}

TEST_F(Executable, ImportsOnlyWhatComesWithWindows) {
  std::set<std::string> libraries;
  // A descriptor whose Name is 0 ends the table.
  for (const auto* import = At<IMAGE_IMPORT_DESCRIPTOR>(Directory(IMAGE_DIRECTORY_ENTRY_IMPORT));
       import->Name; ++import) {
    libraries.insert(At<char>(import->Name));
  }
  // Compared as a whole set, so a newly needed library fails the test too.
  EXPECT_EQ(libraries,
            (std::set<std::string>{"ADVAPI32.dll", "GDI32.dll", "KERNEL32.dll", "msvcrt.dll",
                                   "ole32.dll", "SHELL32.dll", "USER32.dll"}));
}

TEST_F(Executable, HasTheWindowsIconAVersionAndNoOtherResource) {
  auto resources = Resources();
  // An icon file with one image begins with a 6-byte header and a 16-byte entry. The resource
  // holds only the image behind those 22 bytes.
  EXPECT_EQ(resources["/3/30001/0"], ReadBytes(kPictures / "emblem.ico").substr(22));
  // The s suffix keeps the NUL bytes; a plain literal would end at the first one.
  EXPECT_EQ(resources["/14/1/0"], "\0\0\1\0\1\0\x20\x20\0\0\1\0\x08\0\xA8\x08\0\0\x31\x75"s);
  EXPECT_NE(resources["/16/1/1033"], "");
  EXPECT_EQ(resources.size(), 3U);
}

TEST_F(Executable, StatesItsVersion) {
  const std::string block = Resources().at("/16/1/1033");

  VS_FIXEDFILEINFO fixed{};
  // The fixed part follows three words and the key VS_VERSION_INFO with its NUL: 6 + 32 = 38
  // bytes, aligned to 40.
  block.copy(reinterpret_cast<char*>(&fixed), sizeof fixed, 40);
  EXPECT_EQ(
      (std::vector{fixed.dwFileVersionMS, fixed.dwFileVersionLS, fixed.dwProductVersionMS,
                   fixed.dwProductVersionLS, fixed.dwFileFlags, fixed.dwFileOS, fixed.dwFileType}),
      (std::vector<DWORD>{0x10003, 0, 0x10003, 0, 0, 4, 1}));
  EXPECT_NE(block.find("\x09\x04\xB0\x04"), std::string::npos);  // The translation.

  // Each node of the string table is three words, a key and a value, aligned to two words.
  const std::wstring words(reinterpret_cast<const wchar_t*>(block.data()), block.size() / 2);
  // Finds the NUL that ends a text and rounds the position behind it up to an even one: a NUL at 5
  // gives 6, and one at 6 gives 8.
  const auto after = [&](std::size_t text) { return (words.find(L'\0', text) + 2) / 2 * 2; };
  const std::size_t key = words.find(L"040904B0");
  ASSERT_NE(key, std::wstring::npos);
  std::wstring strings;
  // The table starts three words before its key, and its first word is its length in bytes, hence
  // the half. A node's key also starts at its fourth word; going past that key and then past the
  // value leads to the next node.
  for (std::size_t node = after(key); node < key - 3 + words[key - 3] / 2;
       node = after(after(node + 3))) {
    strings += &words[node + 3] + L"="s + &words[after(node + 3)] + L";";
  }
  EXPECT_EQ(strings,
            L"ProductName=ZEZIZivuvid;FileVersion=1.03;ProductVersion=1.03;"
            L"InternalName=ZEZIZivuvid;OriginalFilename=ZEZIZivuvid.exe;");
}

}  // namespace
