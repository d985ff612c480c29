#pragma once

class GameData;
class Level;

// Instantiates the catalogue's chosen level at the origin with its record's values on it before
// it wakes, and hangs the custom map root (when there is one) below it. Null, logged, when the
// catalogue names no level that can be built.
Level* SpawnLevel(const GameData* catalogue);
