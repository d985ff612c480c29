#pragma once

#include <optional>
#include <string>

// The build index the app opens first: the boot scene (index 0) for an empty name, else the
// scene of the build list called `name`. An unknown name gives none and an error that names
// every scene of the build list. Call once the scenes are registered.
std::optional<int> StartSceneIndex(const std::string& name, std::string& error);
