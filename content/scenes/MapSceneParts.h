#pragma once

class MapSave;

// The map builder of a map scene ("editor" or "gameplay"): a MapSave with the editor's
// templates of every registered kind, the start ground, the blank level and a root for the
// placed objects.
MapSave& BuildMapSave();
