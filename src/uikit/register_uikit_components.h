#pragma once
// Makes the toolkit's behaviours known to templates, each under its class name. Call once at start-up.
void registerUikitComponents();
