/*
 * Reads a PE program image from raw bytes into a ProgramFile: the headers and section table, then
 * the resource directory tree. It also decodes a version resource into nested VersionBlocks. Every
 * read goes through the Bytes view, which checks bounds and throws MalformedProgram naming the
 * part being read, so short or inconsistent input ends in that exception. ReadProgramFile calls
 * ReadHeaders and maps the resource directory's image address to file bytes with AtAddress.
 * ResourceWalk then recurses through the type, name and language tables and copies each data
 * entry's bytes.
 */
#include "tests/resources/pe_resources.h"

#include <algorithm>

namespace pe {
namespace {

// In a directory entry, this bit marks an id given by name offset, or a target that is a subtable.
constexpr std::uint32_t kHighBit = 0x80000000u;

// A bounds-checked view of little-endian data: reading past its end throws
// MalformedProgram naming what was being read.
class Bytes {
 public:
  // Holds a span, not a copy, so the viewed bytes must outlive the view.
  Bytes(std::span<const std::uint8_t> bytes, std::string what) : bytes_(bytes), what_(std::move(what)) {}

  std::size_t size() const { return bytes_.size(); }

  std::span<const std::uint8_t> Sub(std::uint64_t at, std::uint64_t count, const char* part) const {
    // Testing count against size - at, after at <= size, keeps at + count from overflowing. With
    // size 10, at 8 and count 4 it throws.
    if (at > bytes_.size() || count > bytes_.size() - at)
      throw MalformedProgram(what_ + " ends before its " + part + " (" + std::to_string(count) +
                             " bytes at " + std::to_string(at) + ")");
    return bytes_.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(count));
  }

  std::uint32_t Le(std::uint64_t at, int count, const char* part) const {
    const auto bytes = Sub(at, static_cast<std::uint64_t>(count), part);
    std::uint32_t value = 0;
    // Bytes are taken from last to first, so 4D 5A gives 0x5A4D.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
    return value;
  }
  std::uint16_t U16(std::uint64_t at, const char* part) const {
    return static_cast<std::uint16_t>(Le(at, 2, part));
  }
  std::uint32_t U32(std::uint64_t at, const char* part) const { return Le(at, 4, part); }

  // 16-bit characters: `length` of them, or up to a terminating zero.
  std::u16string Text(std::uint64_t at, std::uint64_t length, const char* part) const {
    std::u16string text;
    // Each character is bounds-checked, so a length that reaches past the end throws.
    for (std::uint64_t i = 0; i < length; ++i) text.push_back(static_cast<char16_t>(U16(at + 2 * i, part)));
    return text;
  }
  std::u16string TextToZero(std::uint64_t at, const char* part) const {
    std::u16string text;
    // If no zero comes before the end, U16 throws.
    for (char16_t c; (c = static_cast<char16_t>(U16(at, part))) != 0; at += 2) text.push_back(c);
    return text;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::string what_;
};

// Rounds up: 5 gives 8 and 8 stays 8.
std::uint64_t AlignTo4(std::uint64_t at) { return (at + 3) / 4 * 4; }

struct Headers {
  ProgramFile program;
  std::uint32_t resourceDirectorySize = 0;
};

Headers ReadHeaders(const Bytes& file) {
  // 0x5A4D is the two bytes "MZ" read little-endian.
  if (file.size() < 2 || file.U16(0, "DOS header") != 0x5A4D) throw MalformedProgram("no DOS header (MZ)");
  // Offset 0x3C holds the file offset of the PE signature, "PE\0\0".
  const std::uint32_t peAt = file.U32(0x3C, "DOS header");
  if (file.U32(peAt, "PE signature") != 0x00004550) throw MalformedProgram("no PE signature");

  Headers headers;
  ProgramFile& program = headers.program;
  // Widened so that peAt + 4 cannot wrap.
  const std::uint64_t coffAt = std::uint64_t{peAt} + 4;
  program.machine = file.U16(coffAt, "file header");
  const std::uint16_t sectionCount = file.U16(coffAt + 2, "file header");
  // The file header is 20 bytes: machine at 0, section count at 2 and optional header size at 16.
  // The optional header follows it.
  const std::uint16_t optionalSize = file.U16(coffAt + 16, "file header");

  const std::uint64_t optionalAt = coffAt + 20;
  const Bytes optional(file.Sub(optionalAt, optionalSize, "optional header"), "the optional header");
  program.optionalHeaderMagic = optional.U16(0, "magic");
  std::uint64_t directoriesAt = 0;
  // PE32 (0x10B) has its data directories at 96 and PE32+ (0x20B) at 112, with their count in the
  // four bytes before.
  if (program.optionalHeaderMagic == 0x010B)
    directoriesAt = 96;
  else if (program.optionalHeaderMagic == 0x020B)
    directoriesAt = 112;
  else
    throw MalformedProgram("unknown optional header kind " + std::to_string(program.optionalHeaderMagic));
  program.subsystem = optional.U16(68, "subsystem");
  const std::uint32_t directoryCount = optional.U32(directoriesAt - 4, "data directory count");
  constexpr std::uint32_t kResourceDirectory = 2;
  // Entry 2 exists only when the count is above 2. Otherwise the address is left as it was, and
  // ReadProgramFile skips the resources.
  if (directoryCount > kResourceDirectory) {
    // Each directory entry is 8 bytes, an address and then a size.
    const std::uint64_t at = directoriesAt + 8 * kResourceDirectory;
    program.resourceDirectoryAddress = optional.U32(at, "resource directory entry");
    headers.resourceDirectorySize = optional.U32(at + 4, "resource directory entry");
  }

  // The section table follows the optional header at 40 bytes per entry.
  const Bytes table(file.Sub(optionalAt + optionalSize, 40ull * sectionCount, "section table"),
                    "the section table");
  for (std::uint16_t i = 0; i < sectionCount; ++i) {
    const std::uint64_t at = 40ull * i;
    const auto name = table.Sub(at, 8, "section name");
    // Names fill 8 bytes padded with zeros and are cut at the first zero, or kept at all eight.
    Section section{.name = std::string(name.begin(), std::find(name.begin(), name.end(), 0)),
                    .virtualAddress = table.U32(at + 12, "section address"),
                    .virtualSize = table.U32(at + 8, "section size"),
                    .rawOffset = table.U32(at + 20, "section data offset"),
                    .rawSize = table.U32(at + 16, "section data size")};
    // The result is discarded; the call only makes a section whose data lies outside the file
    // throw early.
    file.Sub(section.rawOffset, section.rawSize, ("data of section " + section.name).c_str());
    program.sections.push_back(std::move(section));
  }
  return headers;
}

// The file's bytes at an address relative to the image, which must lie
// within one section's data.
std::span<const std::uint8_t> AtAddress(const Bytes& file, const std::vector<Section>& sections,
                                        std::uint32_t address, std::uint32_t size, const std::string& what) {
  // Only raw data counts. With va 0x2000, rawOffset 0x400 and rawSize 0x200, address 0x2010 and
  // size 0x10 map to file offset 0x410. The subtraction form avoids overflow.
  for (const Section& section : sections)
    if (address >= section.virtualAddress && address - section.virtualAddress <= section.rawSize &&
        size <= section.rawSize - (address - section.virtualAddress))
      return file.Sub(std::uint64_t{section.rawOffset} + (address - section.virtualAddress), size,
                      what.c_str());
  throw MalformedProgram(what + " at address " + std::to_string(address) + " lies in no section's data");
}

// The resource directory: three levels of tables (type, name, language)
// whose entries give a number or the offset of a name string, and the
// offset of the next table or, at the last level, of a data entry.
class ResourceWalk {
 public:
  // file and sections are held by reference and must outlive the walk. Table offsets are relative
  // to the start of directory.
  ResourceWalk(const Bytes& file, const std::vector<Section>& sections,
               std::span<const std::uint8_t> directory)
      : file_(file), sections_(sections), directory_(directory, "the resource directory") {}

  // Starts at offset 0 and level 0 with an empty path, then moves the collected resources out.
  std::vector<Resource> Read() {
    Table(0, 0, {});
    return std::move(resources_);
  }

 private:
  static constexpr int kLanguageLevel = 2;

  // High bit clear: the low 16 bits are a number. High bit set: the rest is the offset of a u16
  // character count followed by the characters.
  ResourceId Id(std::uint32_t field) const {
    if ((field & kHighBit) == 0) return static_cast<std::uint16_t>(field);
    const std::uint32_t at = field & ~kHighBit;
    return directory_.Text(at + 2, directory_.U16(at, "resource name"), "resource name");
  }

  void Table(std::uint32_t at, int level, Resource path) {
    // A table head counts named and numbered entries at offsets 12 and 14. The 8-byte entries
    // start at 16.
    const std::uint32_t count =
        std::uint32_t{directory_.U16(at + 12, "table head")} + directory_.U16(at + 14, "table head");
    // Checks that the whole entry array fits before any entry is read.
    directory_.Sub(at + 16, 8ull * count, "table entries");
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t entry = at + 16 + 8ull * i;
      const std::uint32_t idField = directory_.U32(entry, "table entry");
      const std::uint32_t target = directory_.U32(entry + 4, "table entry");
      const bool isTable = (target & kHighBit) != 0;
      // Levels 0 and 1 must lead to tables and level 2 to data; either mismatch throws.
      if (isTable == (level == kLanguageLevel))
        throw MalformedProgram(level == kLanguageLevel ? "a language entry leads to another table"
                                                       : "a type or name entry leads to data, not a table");
      // A copy of the path gains this level's id, so each leaf carries its type, name and
      // language.
      Resource resource = path;
      if (level == 0) resource.type = Id(idField);
      if (level == 1) resource.name = Id(idField);
      if (level == kLanguageLevel) {
        if ((idField & kHighBit) != 0) throw MalformedProgram("a resource language given by name");
        resource.language = static_cast<std::uint16_t>(idField);
        // A data entry gives an image address and size, mapped through the sections, not the
        // directory.
        const std::uint32_t address = directory_.U32(target, "data entry");
        const std::uint32_t size = directory_.U32(target + 4, "data entry");
        const auto data = AtAddress(file_, sections_, address, size, "resource data");
        resource.data.assign(data.begin(), data.end());
        resources_.push_back(std::move(resource));
      } else {
        // Level 2 never recurses, so the depth stays at three even if offsets point back to
        // earlier tables.
        Table(target & ~kHighBit, level + 1, std::move(resource));
      }
    }
  }

  const Bytes& file_;
  const std::vector<Section>& sections_;
  Bytes directory_;
  std::vector<Resource> resources_;
};

// A version block: its length, its value's length (in characters for
// text), its type, its key up to a zero, then from the next 4-byte boundary
// its value, then from the next boundary its children, up to its length.
VersionBlock ReadBlock(const Bytes& resource, std::uint64_t at, std::uint64_t end) {
  const std::uint16_t length = resource.U16(at, "block length");
  const std::uint16_t valueLength = resource.U16(at + 2, "block value length");
  VersionBlock block{.type = resource.U16(at + 4, "block type")};
  const std::uint64_t blockEnd = at + length;
  // The length must cover the 6-byte head and end within the parent.
  if (length < 6 || blockEnd > end)
    throw MalformedProgram("a version block's length " + std::to_string(length) + " does not fit its place");
  // This view ends at blockEnd, so the key and value cannot be read past this block.
  const Bytes inside(resource.Sub(0, blockEnd, "version block"), "a version block");
  block.key = inside.TextToZero(at + 6, "key");
  // The key starts at 6, two bytes per character plus its zero. A 15-character key at 0 ends at
  // 38, so the value starts at 40.
  std::uint64_t position = AlignTo4(at + 6 + 2 * (block.key.size() + 1));
  // A type 1 (text) value's length is in characters, hence doubled.
  const std::uint64_t valueBytes = block.type == 1 ? 2ull * valueLength : valueLength;
  const auto value = inside.Sub(position, valueBytes, "value");
  block.value.assign(value.begin(), value.end());
  // Each child's own length moves the position on. A zero length throws in the child's length
  // check, so the loop cannot stall.
  for (position = AlignTo4(position + valueBytes); position < blockEnd;
       position = AlignTo4(position + resource.U16(position, "block length")))
    block.children.push_back(ReadBlock(resource, position, blockEnd));
  return block;
}

}  // namespace

ProgramFile ReadProgramFile(std::span<const std::uint8_t> bytes) {
  const Bytes file(bytes, "the file");
  Headers headers = ReadHeaders(file);
  ProgramFile& program = headers.program;
  // A zero address means the image has no resource directory.
  if (program.resourceDirectoryAddress != 0) {
    const auto directory = AtAddress(file, program.sections, program.resourceDirectoryAddress,
                                     headers.resourceDirectorySize, "resource directory");
    program.resources = ResourceWalk(file, program.sections, directory).Read();
  }
  return program;
}

std::u16string VersionBlock::text() const {
  const Bytes bytes(value, "a text value");
  // A value shorter than 2 bytes gives empty text; otherwise reading runs up to a zero and throws
  // if there is none.
  return value.size() < 2 ? std::u16string() : bytes.TextToZero(0, "text");
}

VersionBlock ReadVersionBlock(std::span<const std::uint8_t> resource) {
  // The whole resource is the outermost block's bound.
  return ReadBlock(Bytes(resource, "the version resource"), 0, resource.size());
}

}  // namespace pe
