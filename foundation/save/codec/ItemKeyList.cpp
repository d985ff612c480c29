/*
 * Builds the key list in reading order: "DOLL0--LEVEL3-DOLL0" gives DOLL0 and LEVEL3. An empty
 * text gives an empty list.
 */
#include "foundation/save/codec/ItemKeyList.h"

#include <algorithm>

#include "foundation/save/codec/TextFields.h"

std::vector<std::string> ParseItemKeyList(std::string_view text) {
  std::vector<std::string> keys;
  for (const std::string_view piece : SplitText(text, '-'))
    if (!piece.empty() && std::find(keys.begin(), keys.end(), piece) == keys.end())
      keys.emplace_back(piece);
  return keys;
}
