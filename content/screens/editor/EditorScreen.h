#pragma once

class MapSave;

// The editor scene's canvas: the editing area with the input handler, the three tool
// overlays, the palette of the seventeen kinds (a kind not built yet is a hidden cell), the
// zoom and speed sliders and the buttons (save and play, copy, delete the object, delete the
// map, back to the menu).
void BuildEditorScreen(MapSave& maps);
