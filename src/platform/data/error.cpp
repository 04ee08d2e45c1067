/*
 * Constructs data::Error, composing its what() sentence from the description and the file name.
 */
#include "platform/data/error.h"

namespace data {

namespace {
std::string Sentence(const std::string& description, const std::string& fileName) {
    if (fileName.empty()) return description;
    return "Data file \"" + fileName + "\": " + description;
}
}  // namespace

// The base is initialised before the members, so Sentence reads both texts before they are moved
// away.
Error::Error(int number_, std::string description_, std::string fileName_, int engineCode_)
    : std::runtime_error(Sentence(description_, fileName_)),
      number(number_),
      description(std::move(description_)),
      fileName(std::move(fileName_)),
      engineCode(engineCode_) {}

}  // namespace data
