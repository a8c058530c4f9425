// The resources of the cross-built Windows program, read back from the file
// named by QUIZ_WINDOWS_PROGRAM: a 32-bit GUI program that carries its icon
// (one group of three images, each the committed file) and its version
// block, and nothing else; and the reader's refusal of damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/pictures/committed_pictures.h"
#include "tests/resources/pe_resources.h"

namespace {

constexpr std::uint16_t kIcon = 3;        // RT_ICON
constexpr std::uint16_t kIconGroup = 14;  // RT_GROUP_ICON
constexpr std::uint16_t kVersion = 16;    // RT_VERSION

// Reads the whole file once, on the first call, into a function-local static; later calls return
// the same vector. An unset or empty variable or an unreadable file throws std::runtime_error. The
// static is then left uninitialised, so the next call tries again.
const std::vector<std::uint8_t>& ProgramBytes() {
  static const std::vector<std::uint8_t> bytes = [] {
    const char* path = std::getenv("QUIZ_WINDOWS_PROGRAM");
    if (path == nullptr || *path == '\0') throw std::runtime_error("QUIZ_WINDOWS_PROGRAM names no program");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(std::string("cannot read ") + path);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

// Parsed once and shared by every test. If ReadProgramFile throws MalformedProgram, each test that
// calls this fails on that exception.
const pe::ProgramFile& Program() {
  static const pe::ProgramFile program = pe::ReadProgramFile(ProgramBytes());
  return program;
}

// Returns the first resource whose type and name both equal the numbers given, whatever its
// language. A string id never matches, because variant comparison checks the alternative first.
// The pointer refers into the static program, so it stays valid; nullptr means no such resource.
const pe::Resource* Find(std::uint16_t type, std::uint16_t name) {
  const auto& resources = Program().resources;
  const auto found = std::find_if(resources.begin(), resources.end(), [&](const pe::Resource& resource) {
    return resource.type == pe::ResourceId(type) && resource.name == pe::ResourceId(name);
  });
  return found == resources.end() ? nullptr : &*found;
}

// Each UTF-16 unit becomes one char, so only ASCII text comes through unchanged; enough for the
// keys compared here.
std::string Ascii(const std::u16string& text) { return {text.begin(), text.end()}; }

// Strings are quoted, so a name "1" and the number 1 print differently in the listing.
std::string Describe(const pe::ResourceId& id) {
  if (const auto* number = std::get_if<std::uint16_t>(&id)) return std::to_string(*number);
  return '"' + Ascii(std::get<std::u16string>(id)) + '"';
}

// Assembles a little-endian value of size bytes (1 to 4) from the top byte down; for example,
// bytes 09 04 with size 2 give 0x0409.
std::uint32_t Le(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

TEST(WindowsProgram, IsA32BitGuiProgram) {
  EXPECT_EQ(Program().machine, 0x014C);              // i386
  EXPECT_EQ(Program().optionalHeaderMagic, 0x010B);  // PE32
  EXPECT_EQ(Program().subsystem, 2);                 // Windows GUI
}

TEST(WindowsProgram, CarriesItsIconAndItsVersionBlockAndNothingElse) {
  std::vector<std::string> found;
  for (const pe::Resource& resource : Program().resources)
    found.push_back("type " + Describe(resource.type) + ", id " + Describe(resource.name) + ", language " +
                    std::to_string(resource.language));
  // Sorting makes the check independent of directory order; it is lexical, hence "type 14" and
  // "type 16" before "type 3".
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{
                       "type 14, id 1, language 0",
                       "type 16, id 1, language 1033",
                       "type 3, id 30001, language 0",
                       "type 3, id 30002, language 0",
                       "type 3, id 30003, language 0",
                   }));
}

// One image's expected entry in the icon group. For example, 304 bytes for 30001 is a 40-byte
// header, a 2-entry palette of 8 bytes, 32 rows of 4 bytes of colour bits and 32 rows of 4 bytes
// of mask.
struct IconImageResource {
  std::uint16_t id;
  const char* committedFile;
  std::uint32_t width, height, colours, planes, bitsPerPixel, bytes;
};
constexpr std::array<IconImageResource, 3> kIconImages{{
    {30001, "icon/icon32_2colours.dib", 32, 32, 2, 1, 1, 304},
    {30002, "icon/icon32_16colours.dib", 32, 32, 16, 1, 4, 744},
    {30003, "icon/icon16_16colours.dib", 16, 16, 16, 1, 4, 296},
}};

// The group data is a 6-byte header (reserved, kind, count) followed by one 14-byte entry per
// image: width, height, colour count, a reserved byte, planes, bits per pixel, byte size and the
// image's resource id.
TEST(WindowsProgram, IconGroupListsTheThreeImagesInOrder) {
  const pe::Resource* group = Find(kIconGroup, 1);
  ASSERT_NE(group, nullptr);
  const std::span<const std::uint8_t> bytes = group->data;
  // Checked first, so that every Le read below stays inside the data; 6 + 14 * 3 = 48.
  ASSERT_EQ(bytes.size(), 6 + 14 * kIconImages.size());
  EXPECT_EQ(Le(bytes, 0, 2), 0u);  // reserved
  EXPECT_EQ(Le(bytes, 2, 2), 1u);  // icons, not cursors
  EXPECT_EQ(Le(bytes, 4, 2), kIconImages.size());
  for (std::size_t i = 0; i < kIconImages.size(); ++i) {
    const IconImageResource& image = kIconImages[i];
    SCOPED_TRACE("entry for " + std::to_string(image.id));
    const std::size_t at = 6 + 14 * i;
    EXPECT_EQ(Le(bytes, at, 1), image.width);
    EXPECT_EQ(Le(bytes, at + 1, 1), image.height);
    EXPECT_EQ(Le(bytes, at + 2, 1), image.colours);
    EXPECT_EQ(Le(bytes, at + 3, 1), 0u);
    EXPECT_EQ(Le(bytes, at + 4, 2), image.planes);
    EXPECT_EQ(Le(bytes, at + 6, 2), image.bitsPerPixel);
    EXPECT_EQ(Le(bytes, at + 8, 4), image.bytes);
    EXPECT_EQ(Le(bytes, at + 12, 2), image.id);
  }
}

TEST(WindowsProgram, IconImagesAreTheCommittedFiles) {
  for (const IconImageResource& image : kIconImages) {
    SCOPED_TRACE(image.committedFile);
    const pe::Resource* resource = Find(kIcon, image.id);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->data.size(), image.bytes);
    // Byte-for-byte comparison with the committed file, not only a size match.
    EXPECT_EQ(resource->data, testing_pictures::CommittedPicture(image.committedFile));
  }
  const pe::Resource* group = Find(kIconGroup, 1);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->data, testing_pictures::CommittedPicture("icon/icon_group.bin"));
}

TEST(WindowsProgram, VersionBlockGivesVersion1000InItsFixedPart) {
  const pe::Resource* version = Find(kVersion, 1);
  ASSERT_NE(version, nullptr);
  // 0x0409 is the 1033 already expected in the resource listing.
  EXPECT_EQ(version->language, 0x0409);
  EXPECT_EQ(version->data.size(), 492u);
  const pe::VersionBlock root = pe::ReadVersionBlock(version->data);
  EXPECT_EQ(Ascii(root.key), "VS_VERSION_INFO");
  // The value is the 52-byte fixed part: thirteen 32-bit little-endian words, checked one by one
  // below.
  ASSERT_EQ(root.value.size(), 52u);

  struct Field {
    const char* name;
    std::size_t at;
    std::uint32_t expected;
  };
  const std::array<Field, 13> fields{{
      {"signature", 0, 0xFEEF04BD},
      {"structure version", 4, 0x00010000},
      {"file version, major and minor", 8, 0x00010000},
      {"file version, build and revision", 12, 0},
      {"product version, major and minor", 16, 0x00010000},
      {"product version, build and revision", 20, 0},
      {"flags mask", 24, 0},
      {"flags", 28, 0},
      {"operating system: 32-bit Windows", 32, 4},
      {"file type: application", 36, 1},
      {"file subtype", 40, 0},
      {"file date, high half", 44, 0},
      {"file date, low half", 48, 0},
  }};
  // Each version is two words, with the high half of a word as the first number; so 0x00010000
  // then 0 reads as 1.0.0.0.
  for (const Field& field : fields) EXPECT_EQ(Le(root.value, field.at, 4), field.expected) << field.name;
}

TEST(WindowsProgram, VersionBlockHasOneTranslationThenTheSixStrings) {
  const pe::Resource* version = Find(kVersion, 1);
  ASSERT_NE(version, nullptr);
  const pe::VersionBlock root = pe::ReadVersionBlock(version->data);
  // The children are expected in the resource's own order: VarFileInfo first, then StringFileInfo.
  ASSERT_EQ(root.children.size(), 2u);
  const pe::VersionBlock& varFileInfo = root.children[0];
  const pe::VersionBlock& stringFileInfo = root.children[1];
  EXPECT_EQ(Ascii(varFileInfo.key), "VarFileInfo");
  EXPECT_EQ(Ascii(stringFileInfo.key), "StringFileInfo");

  ASSERT_EQ(varFileInfo.children.size(), 1u);
  EXPECT_EQ(Ascii(varFileInfo.children[0].key), "Translation");
  // One pair: English (United States), code page 1200 (UTF-16).
  EXPECT_EQ(varFileInfo.children[0].value, (std::vector<std::uint8_t>{0x09, 0x04, 0xB0, 0x04}));

  ASSERT_EQ(stringFileInfo.children.size(), 1u);
  const pe::VersionBlock& table = stringFileInfo.children[0];
  // The key is the translation pair in hex: language 0409 and code page 04B0 (1200), the same two
  // values that the translation bytes give when read little-endian.
  EXPECT_EQ(Ascii(table.key), "040904B0");
  std::vector<std::string> keys;
  for (const pe::VersionBlock& string : table.children) {
    keys.push_back(Ascii(string.key));
    EXPECT_EQ(string.type, 1) << keys.back() << " is text";
    if (keys.back() == "FileVersion" || keys.back() == "ProductVersion") {
      // text() stops at the terminating zero, so the comparison leaves it out.
      EXPECT_EQ(Ascii(string.text()), "1.00");
    }
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"CompanyName", "ProductName", "FileVersion", "ProductVersion",
                                            "InternalName", "OriginalFilename"}));
}

// Damaged copies of the program: each must be refused with MalformedProgram,
// never read past its end.
TEST(ProgramFileReader, RefusesDamagedFiles) {
  const std::vector<std::uint8_t>& good = ProgramBytes();
  // The file offset of the PE signature is stored at 0x3C. The section table follows the 4-byte
  // signature, the 20-byte file header and the optional header, whose size is at signature + 20.
  const std::size_t peAt = Le(good, 0x3C, 4);
  const std::size_t sectionTable = peAt + 24 + Le(good, peAt + 20, 2);
  const auto& sections = Program().sections;
  const auto resources = std::find_if(sections.begin(), sections.end(), [](const pe::Section& section) {
    // The subtraction is unsigned, so an address below the section's start wraps to a large value;
    // one comparison checks both bounds.
    return Program().resourceDirectoryAddress - section.virtualAddress < section.rawSize;
  });
  ASSERT_NE(resources, sections.end());
  const std::size_t directory =
      resources->rawOffset + (Program().resourceDirectoryAddress - resources->virtualAddress);
  // Writes little-endian through at(), which throws std::out_of_range rather than writing past the
  // copy.
  const auto put32 = [](std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> 8 * i);
  };

  struct Damage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> apply;
  };
  // Directory offsets: 14 is the count of numbered entries, and entries start at 16, each with the
  // offset of its target at +4. The high bit marks a subtable, so 0x80000000 points back at the
  // directory itself. Section table + 20 is the first section's file offset.
  const std::vector<Damage> damages{
      {"empty", [](auto& bytes) { bytes.clear(); }},
      {"no MZ", [](auto& bytes) { bytes[0] = 'X'; }},
      {"PE header past the end",
       [&](auto& bytes) { put32(bytes, 0x3C, static_cast<std::uint32_t>(bytes.size())); }},
      {"no PE signature", [&](auto& bytes) { bytes[peAt] = 'X'; }},
      {"unknown optional header", [&](auto& bytes) { bytes[peAt + 24] = 0x77; }},
      {"section data past the end", [&](auto& bytes) { put32(bytes, sectionTable + 20, 0xFFFFFF00); }},
      {"resource table counting more entries than it holds",
       [&](auto& bytes) { bytes[directory + 14] = 0xFF, bytes[directory + 15] = 0xFF; }},
      {"resource entry leading outside the directory",
       [&](auto& bytes) { put32(bytes, directory + 20, 0x80000000 | 0x7FFFFFF0); }},
      {"resource table that contains itself", [&](auto& bytes) { put32(bytes, directory + 20, 0x80000000); }},
  };
  for (const Damage& damage : damages) {
    // Each damage is applied to a fresh copy of the good file, so the damages never combine.
    std::vector<std::uint8_t> bytes = good;
    damage.apply(bytes);
    EXPECT_THROW(pe::ReadProgramFile(bytes), pe::MalformedProgram) << damage.what;
  }
}

TEST(ProgramFileReader, RefusesTheProgramCutShortAnywhere) {
  // The end of the furthest section's raw bytes; any cut before it removes bytes that the reader
  // needs.
  std::size_t end = 0;
  for (const pe::Section& section : Program().sections)
    end = std::max<std::size_t>(end, std::size_t{section.rawOffset} + section.rawSize);
  const std::span<const std::uint8_t> whole = ProgramBytes();
  // Takes at most about a thousand cuts: with end = 99700 the step is 100, giving 0, 100, ...,
  // 99600.
  for (std::size_t cut = 0; cut < end; cut += std::max<std::size_t>(1, end / 997))
    EXPECT_THROW(pe::ReadProgramFile(whole.first(cut)), pe::MalformedProgram) << "cut at " << cut;
  // The sampled cuts can stop short of the last byte, so the cut just before the end is checked on
  // its own.
  EXPECT_THROW(pe::ReadProgramFile(whole.first(end - 1)), pe::MalformedProgram);
}

TEST(ProgramFileReader, RefusesAVersionBlockLongerThanItsResource) {
  const pe::Resource* version = Find(kVersion, 1);
  ASSERT_NE(version, nullptr);
  const std::span<const std::uint8_t> data = version->data;
  // Dropping two bytes leaves the root block's own recorded length longer than the data that
  // remains.
  EXPECT_THROW(pe::ReadVersionBlock(data.first(data.size() - 2)), pe::MalformedProgram);
}

}  // namespace
