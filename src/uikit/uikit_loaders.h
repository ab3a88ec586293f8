#pragma once
// The template loaders of the toolkit, one function per group; registerUikitComponents calls them.
void registerTweenComponents();
void registerSoundComponents();
void registerParamsSetComponents();
void registerListComponents();
void registerMovieClipComponents();
void registerWidgetComponents();
