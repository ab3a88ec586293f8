#pragma once
// Registers the card face components for templates: "CardUI", "CardBaseItem".
namespace modules::battle {

void registerCardComponents();

}  // namespace modules::battle
