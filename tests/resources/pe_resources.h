#pragma once
// Reads a Windows program file (PE) far enough for the tests: its machine,
// the kind of its optional header, its subsystem, its section table and
// every resource in its resource directory (type, name, language and
// bytes); and the tree of blocks inside a version resource. Every offset,
// size and count is checked against the file, and a malformed file throws
// MalformedProgram saying what is wrong. It only reads: which resources a
// program should carry is for the tests to say.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace pe {

class MalformedProgram : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A resource type or name: a number, or a string.
using ResourceId = std::variant<std::uint16_t, std::u16string>;

struct Resource {
  ResourceId type;
  ResourceId name;
  std::uint16_t language = 0;
  std::vector<std::uint8_t> data;
};

struct Section {
  std::string name;
  std::uint32_t virtualAddress = 0, virtualSize = 0;
  std::uint32_t rawOffset = 0, rawSize = 0;  // where its bytes lie in the file
};

struct ProgramFile {
  std::uint16_t machine = 0;              // 0x014C: i386
  std::uint16_t optionalHeaderMagic = 0;  // 0x010B: 32-bit (PE32), 0x020B: PE32+
  std::uint16_t subsystem = 0;            // 2: Windows GUI
  std::vector<Section> sections;
  std::uint32_t resourceDirectoryAddress = 0;  // relative to the image; 0: none
  std::vector<Resource> resources;             // in the directory's order
};

ProgramFile ReadProgramFile(std::span<const std::uint8_t> file);

// One block of a version resource: its key, its value and the blocks inside
// it. A text value (type 1) is UTF-16, its terminating zero included.
struct VersionBlock {
  std::u16string key;
  std::uint16_t type = 0;  // 1: text, 0: binary
  std::vector<std::uint8_t> value;
  std::vector<VersionBlock> children;

  std::u16string text() const;  // a text value up to its terminating zero
};

VersionBlock ReadVersionBlock(std::span<const std::uint8_t> resource);

}  // namespace pe
