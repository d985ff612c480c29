#pragma once

class AudioManager;

// Builds the sound service with its music and effect sources and the twelve shared clips
// of content/sounds/. It survives scene loads.
AudioManager& BuildAudioManager();
