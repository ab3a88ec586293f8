#pragma once
// The template loaders of the screens' own pieces: the tip layer's views and tip items.
namespace modules {

void registerScreenComponents();

}  // namespace modules
