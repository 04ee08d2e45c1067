// The card-file reader on any bytes: it never fails otherwise than by its own fault, keeps
// at most the deck's 200 cards, gives every text as valid UTF-8, and a message short
// enough for a message box whatever the file holds.
#include <cstdint>
#include <string_view>

#include "game/flow/card_file.h"
#include "check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const cards::CardFileRead read = cards::ParseCardFile(bytes);
    fuzz::Check(read.count >= 0 && read.count <= cards::kDeckSize);
    for (const cards::Card& card : read.cards)
        for (int k = 1; k <= cards::kTextsPerCard; ++k) fuzz::Check(fuzz::ValidUtf8(cards::CardText(card, k)));
    if (read.failure) {
        fuzz::Check(read.failure->number != 0);
        fuzz::Check(read.failure->card >= 1 && read.failure->card <= cards::kDeckSize + 1);
        fuzz::Check(read.failure->description.size() < 200);
        fuzz::Check(fuzz::ValidUtf8(read.failure->description));
    }
    return 0;
}
