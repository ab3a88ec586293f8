#pragma once
// The boot's behaviours that scene templates name: "EmptyScene", "Main" and "GameLoading".
void registerBootComponents();
