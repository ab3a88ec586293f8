#pragma once
// Checks that every picture, template and sound the tables name is in the built packs, so that no
// fight, card or event page shows an empty frame or plays silence for want of an asset.
#include <string>
#include <vector>

namespace assetcheck {

// The problems found in a streaming assets folder (data.tbl and the packs), one line each:
//   MonsterBaseVo 2001, column 'resource': battle.abd has no template or sprite 'monster_2001'
// A missing or unreadable file is a problem too.
std::vector<std::string> checkStreamingAssets(const std::string& dir);

}  // namespace assetcheck
