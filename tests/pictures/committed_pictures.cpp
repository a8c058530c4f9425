/*
 * Lists and loads the asset files that the picture tests check, read at run time from the
 * QUIZ_ASSETS_DIR directory. Both listings are sorted because directory iteration gives no fixed
 * order, so callers can compare them with fixed lists.
 */
#include "tests/pictures/committed_pictures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_pictures {

std::vector<std::string> CommittedPictures() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(QUIZ_ASSETS_DIR))
    if (entry.path().extension() == ".bmp") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> CommittedIconFiles() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(QUIZ_ASSETS_DIR) / "icon"))
    names.push_back("icon/" + entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<unsigned char> CommittedPicture(const std::string& fileName) {
  std::ifstream file(std::filesystem::path(QUIZ_ASSETS_DIR) / fileName, std::ios::binary);
  // A missing or unreadable file throws instead of yielding empty bytes, so the calling test fails
  // at once.
  if (!file) throw std::runtime_error("no committed file assets/" + fileName);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace testing_pictures
