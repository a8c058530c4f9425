#pragma once
// The bitmap and icon files committed in assets/, read from the source tree.

#include <string>
#include <vector>

namespace testing_pictures {

// Names of every *.bmp file in assets/, sorted.
std::vector<std::string> CommittedPictures();

// Names of every file in assets/icon/, as "icon/<name>", sorted.
std::vector<std::string> CommittedIconFiles();

// The bytes of assets/<fileName>; fails the test when it is missing.
std::vector<unsigned char> CommittedPicture(const std::string& fileName);

}  // namespace testing_pictures
