#pragma once

class CoinPane;

// Builds the persistent canvas above every scene: the coin pane (top left, with its glow),
// the toast panel and the connection pane, and the loading overlays of scene switching
// (normal and seasonal), topmost. Everything on it survives scene loads. Returns the coin
// pane, which the player data store takes when it wakes.
CoinPane& BuildTravelingCanvas();
