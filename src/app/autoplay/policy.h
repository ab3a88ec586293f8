#pragma once
// The choices of the simulated player. "greedy" plays the hardest-hitting playable card at the
// weakest monster, takes the first offer of every choice, rests unless HP is above 70 % and buys the
// first affordable card; "random" makes every choice at random from its own generator, seeded per
// run, so that the game's own random stream is drawn exactly as a player's choices would draw it.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "battle/model/card_inst_vo.h"
#include "battle/roles/monster_logic.h"
#include "run/levels/node_vo.h"

namespace app::autoplay {

enum class PolicyKind { Greedy, Random };

// "greedy" or "random"; none for another name.
std::optional<PolicyKind> policyNamed(const std::string& name);
const char* policyName(PolicyKind kind);

// An item on offer and whether it can be had (affordable, enabled).
struct Offer {
  std::int32_t id = 0;
  bool available = true;
};

class Policy {
 public:
  explicit Policy(PolicyKind kind) : kind_(kind) {}

  // A new run: the random policy's generator starts again from the run's seed.
  void startRun(std::uint32_t seed) { random_.seed(seed); }

  // The map node to enter next, out of the enterable ones (none when there is none).
  std::optional<modules::levels::NodeVo> node(const std::vector<modules::levels::NodeVo>& enterable);
  // The hand card to play out of the playable ones, or none to end the turn.
  std::shared_ptr<modules::battle::CardInstVo> card(
      const std::vector<std::shared_ptr<modules::battle::CardInstVo>>& playable);
  // The monster to aim at out of the valid targets.
  std::shared_ptr<modules::battle::MonsterLogic> target(
      const std::vector<std::shared_ptr<modules::battle::MonsterLogic>>& targets);
  // The index of the offer to take (card loot, magic weapon, shop shelf, event option); none when
  // nothing available is taken.
  std::optional<std::size_t> pick(const std::vector<Offer>& offers);
  // At a rest site: heal (true) or upgrade a card.
  bool rests(std::int32_t hp, std::int32_t hpMax);

  // The damage one play of the card deals by its record: its skill's value (the middle of a rolled
  // range) times its hits, plus what it has grown by.
  static std::int32_t damageOf(const modules::battle::CardInstVo& card);

 private:
  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

  PolicyKind kind_;
  std::mt19937 random_;
};

}  // namespace app::autoplay
