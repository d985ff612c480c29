#pragma once

class VelmoBridge;

// Builds the persistent service objects in the order they must wake: the ad bridge with
// the ad manager, then the facade with its analytics, cross-promotion, app-open, consent
// and audio-ad components, all wired together. Returns the registered facade; when one is
// registered already, builds nothing and returns it.
VelmoBridge& EnsureServiceObjects();
