// SDL2, SDL2_image and SDL2_ttf, opened when first called instead of by the loader at start-up.
// The three and the sixty libraries they link (X11, Wayland, PulseAudio, the image codecs,
// FreeType, HarfBuzz) cost a headless process most of its start-up, and a headless run with
// the null renderer calls none of them. Each function the game calls is defined here under the
// library's own name (its declaration comes from the library's header, so the two cannot
// differ) and forwards to the library's symbol, bound on the first call; the calling code is
// the same as with the libraries linked. A library that cannot be opened is an install fault,
// as it was when the loader refused to start the program: the process stops with the reason.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/SharedLibrary.h"

namespace {

// Names the library a forwarder belongs to. The first argument of each TUMBRA_FORWARD line is
// pasted after `Library::`, so these spellings are part of the macro's interface.
enum class Library { Sdl, Image, Ttf };

// The library, opened on first use and kept for the rest of the process.
engine::SharedLibrary& Opened(Library which) {
  // Shared by the three branches below. It either returns an opened library or does not return at
  // all, so the statics it fills never hold a library that failed to open.
  const auto open = [](const char* fileName) {
    engine::SharedLibrary library;
    // The file names carry the ABI number (`.so.0`), the name that runtime packages install; the
    // plain `.so` link usually comes only with development packages.
    if (!library.Open(fileName)) {
      // The text goes straight to stderr, which is not fully buffered, so it is out before the
      // abort below ends the process without the usual exit steps.
      std::fprintf(stderr, "tumbra: cannot load %s (%s); scripts/install-deps installs it\n",
                   fileName, library.error().c_str());
      // Stopping here spares every caller a check: a forwarder such as the one for SDL_Delay
      // returns nothing and has no way to report that its library is absent.
      std::abort();
    }
    // Returned by value into one of the statics below, so the opened library outlives this
    // lambda's local variable.
    return library;
  };
  // There is no default branch, so compilers that check enum switches can point out an enumerator
  // added without a case here.
  switch (which) {
    case Library::Image: {
      // A function-level static is set up when control first reaches it, so each library is opened
      // only once one of its own functions is called: drawing text does not open the image library
      // through this path. The language also makes that set-up thread-safe; if two threads arrive
      // together, one opens the library and the other waits for it.
      static engine::SharedLibrary image = open("libSDL2_image-2.0.so.0");
      return image;
    }
    case Library::Ttf: {
      static engine::SharedLibrary ttf = open("libSDL2_ttf-2.0.so.0");
      return ttf;
    }
    // Leaves the switch for the shared return at the end, so that the function returns a reference
    // on every path, which the compiler can see.
    case Library::Sdl:
      break;
  }
  // SDL_image and SDL_ttf themselves depend on this library. The dynamic loader keeps one copy for
  // a given library name, so their SDL calls and the ones forwarded here work on the same SDL
  // state.
  static engine::SharedLibrary sdl = open("libSDL2-2.0.so.0");
  return sdl;
}

// Looks up one symbol and returns it as a pointer of type `Function`. The lookup goes by name
// alone and cannot check the signature, so the type has to be right at the call; the macro below
// takes it from the library's own header. The pointer returned is never null in the sense of a
// failed lookup, because that case aborts.
template <class Function>
Function Bound(Library which, const char* symbol) {
  // Opens the library if this is its first use, so the lookup below always has one to search.
  engine::SharedLibrary& library = Opened(which);
  Function function = nullptr;
  // A library can open and still lack a symbol, for instance when the installed release is older
  // than the function.
  if (!library.Bind(function, symbol)) {
    // The library's own error text is the only detail printed here, as `symbol` is not added to
    // it.
    std::fprintf(stderr, "tumbra: %s\n", library.error().c_str());
    std::abort();
  }
  // The caller may keep this pointer, since the library it points into is held by a static in
  // Opened.
  return function;
}

}  // namespace

// Defines one forwarder. The line for SDL_Delay becomes `extern "C" void SDL_Delay(Uint32 ms)`,
// whose static `call` is bound once with `Bound<void (*)(Uint32)>(Library::Sdl, "SDL_Delay")` and
// then run as `call(ms)`. `params` and `args` come in their own parentheses, so their commas do
// not split the macro's arguments, and a function without parameters passes `(void)` and `()`.
// Returning the call works for void results too. After the first call the cost is a check of the
// static and an indirect call.
#define TUMBRA_FORWARD(library, result, name, params, args)                     \
  extern "C" result name params {                                               \
    static const auto call = Bound<decltype(&::name)>(Library::library, #name); \
    return call args;                                                           \
  }

// To forward another function, add a line with its exact header signature and list the arguments
// in the same order; swapping two of the same type, such as a width and a height, would still
// compile. Functions with variable arguments do not fit this pattern, as C offers no way to pass
// `...` on. Every forwarder loads its library, even a mere query: SDL_WasInit or TTF_WasInit opens
// the library just to answer, and aborts if it is not installed.
TUMBRA_FORWARD(Sdl, void, SDL_AddEventWatch, (SDL_EventFilter filter, void* userdata),
               (filter, userdata))
TUMBRA_FORWARD(Sdl, SDL_RWops*, SDL_AllocRW, (void), ())
TUMBRA_FORWARD(Sdl, int, SDL_ConvertPixels,
               (int width, int height, Uint32 src_format, const void* src, int src_pitch,
                Uint32 dst_format, void* dst, int dst_pitch),
               (width, height, src_format, src, src_pitch, dst_format, dst, dst_pitch))
TUMBRA_FORWARD(Sdl, SDL_Surface*, SDL_ConvertSurfaceFormat,
               (SDL_Surface * src, Uint32 pixel_format, Uint32 flags), (src, pixel_format, flags))
TUMBRA_FORWARD(Sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
               (Uint32 flags, int width, int height, int depth, Uint32 format),
               (flags, width, height, depth, format))
TUMBRA_FORWARD(Sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,
               (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
               (pixels, width, height, depth, pitch, format))
TUMBRA_FORWARD(Sdl, SDL_Renderer*, SDL_CreateRenderer,
               (SDL_Window * window, int index, Uint32 flags), (window, index, flags))
TUMBRA_FORWARD(Sdl, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface))
TUMBRA_FORWARD(Sdl, SDL_Texture*, SDL_CreateTexture,
               (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
               (renderer, format, access, w, h))
TUMBRA_FORWARD(Sdl, SDL_Window*, SDL_CreateWindow,
               (const char* title, int x, int y, int w, int h, Uint32 flags),
               (title, x, y, w, h, flags))
TUMBRA_FORWARD(Sdl, void, SDL_DelEventWatch, (SDL_EventFilter filter, void* userdata),
               (filter, userdata))
TUMBRA_FORWARD(Sdl, void, SDL_Delay, (Uint32 ms), (ms))
TUMBRA_FORWARD(Sdl, void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
TUMBRA_FORWARD(Sdl, void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
TUMBRA_FORWARD(Sdl, void, SDL_DestroyWindow, (SDL_Window * window), (window))
TUMBRA_FORWARD(Sdl, void, SDL_FreeRW, (SDL_RWops * area), (area))
TUMBRA_FORWARD(Sdl, void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
TUMBRA_FORWARD(Sdl, const char*, SDL_GetCurrentVideoDriver, (void), ())
TUMBRA_FORWARD(Sdl, const char*, SDL_GetError, (void), ())
TUMBRA_FORWARD(Sdl, Uint64, SDL_GetPerformanceCounter, (void), ())
TUMBRA_FORWARD(Sdl, Uint64, SDL_GetPerformanceFrequency, (void), ())
TUMBRA_FORWARD(Sdl, char*, SDL_GetPrefPath, (const char* org, const char* app), (org, app))
TUMBRA_FORWARD(Sdl, SDL_Texture*, SDL_GetRenderTarget, (SDL_Renderer * renderer), (renderer))
TUMBRA_FORWARD(Sdl, int, SDL_GetRendererInfo, (SDL_Renderer * renderer, SDL_RendererInfo* info),
               (renderer, info))
TUMBRA_FORWARD(Sdl, int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h),
               (renderer, w, h))
TUMBRA_FORWARD(Sdl, Uint64, SDL_GetTicks64, (void), ())
TUMBRA_FORWARD(Sdl, Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window))
TUMBRA_FORWARD(Sdl, Uint32, SDL_GetWindowID, (SDL_Window * window), (window))
TUMBRA_FORWARD(Sdl, void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
TUMBRA_FORWARD(Sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))
TUMBRA_FORWARD(Sdl, int, SDL_PollEvent, (SDL_Event * event), (event))
TUMBRA_FORWARD(Sdl, int, SDL_PushEvent, (SDL_Event * event), (event))
TUMBRA_FORWARD(Sdl, void, SDL_Quit, (void), ())
TUMBRA_FORWARD(Sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
TUMBRA_FORWARD(Sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size))
TUMBRA_FORWARD(Sdl, SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode), (file, mode))
TUMBRA_FORWARD(Sdl, int, SDL_RWclose, (SDL_RWops * context), (context))
TUMBRA_FORWARD(Sdl, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
TUMBRA_FORWARD(Sdl, int, SDL_RenderFillRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
               (renderer, rect))
TUMBRA_FORWARD(Sdl, int, SDL_RenderGeometryRaw,
               (SDL_Renderer * renderer, SDL_Texture* texture, const float* xy, int xy_stride,
                const SDL_Color* color, int color_stride, const float* uv, int uv_stride,
                int num_vertices, const void* indices, int num_indices, int size_indices),
               (renderer, texture, xy, xy_stride, color, color_stride, uv, uv_stride, num_vertices,
                indices, num_indices, size_indices))
TUMBRA_FORWARD(Sdl, void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
TUMBRA_FORWARD(Sdl, int, SDL_RenderReadPixels,
               (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                int pitch),
               (renderer, rect, format, pixels, pitch))
TUMBRA_FORWARD(Sdl, int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect),
               (renderer, rect))
TUMBRA_FORWARD(Sdl, SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
TUMBRA_FORWARD(Sdl, int, SDL_SetRenderDrawBlendMode,
               (SDL_Renderer * renderer, SDL_BlendMode blendMode), (renderer, blendMode))
TUMBRA_FORWARD(Sdl, int, SDL_SetRenderDrawColor,
               (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
               (renderer, r, g, b, a))
TUMBRA_FORWARD(Sdl, int, SDL_SetRenderTarget, (SDL_Renderer * renderer, SDL_Texture* texture),
               (renderer, texture))
TUMBRA_FORWARD(Sdl, int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode blendMode),
               (texture, blendMode))
TUMBRA_FORWARD(Sdl, int, SDL_SetTextureScaleMode, (SDL_Texture * texture, SDL_ScaleMode scaleMode),
               (texture, scaleMode))
TUMBRA_FORWARD(Sdl, int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags),
               (window, flags))
TUMBRA_FORWARD(Sdl, void, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h))
TUMBRA_FORWARD(Sdl, void, SDL_StartTextInput, (void), ())
TUMBRA_FORWARD(Sdl, void, SDL_StopTextInput, (void), ())
TUMBRA_FORWARD(Sdl, int, SDL_UpdateTexture,
               (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
               (texture, rect, pixels, pitch))
TUMBRA_FORWARD(Sdl, Uint32, SDL_WasInit, (Uint32 flags), (flags))
TUMBRA_FORWARD(Sdl, void, SDL_free, (void* mem), (mem))
TUMBRA_FORWARD(Sdl, char*, SDL_getenv, (const char* name), (name))

TUMBRA_FORWARD(Image, SDL_Surface*, IMG_LoadSizedSVG_RW, (SDL_RWops * src, int width, int height),
               (src, width, height))
TUMBRA_FORWARD(Image, SDL_Surface*, IMG_Load_RW, (SDL_RWops * src, int freesrc), (src, freesrc))
TUMBRA_FORWARD(Image, int, IMG_SaveJPG_RW,
               (SDL_Surface * surface, SDL_RWops* dst, int freedst, int quality),
               (surface, dst, freedst, quality))
TUMBRA_FORWARD(Image, int, IMG_isJPG, (SDL_RWops * src), (src))
TUMBRA_FORWARD(Image, int, IMG_isPNG, (SDL_RWops * src), (src))
TUMBRA_FORWARD(Image, int, IMG_isSVG, (SDL_RWops * src), (src))

TUMBRA_FORWARD(Ttf, void, TTF_CloseFont, (TTF_Font * font), (font))
TUMBRA_FORWARD(Ttf, int, TTF_FontAscent, (const TTF_Font* font), (font))
TUMBRA_FORWARD(Ttf, int, TTF_FontLineSkip, (const TTF_Font* font), (font))
TUMBRA_FORWARD(Ttf, int, TTF_GlyphIsProvided32, (TTF_Font * font, Uint32 ch), (font, ch))
TUMBRA_FORWARD(Ttf, int, TTF_Init, (void), ())
TUMBRA_FORWARD(Ttf, TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize))
TUMBRA_FORWARD(Ttf, SDL_Surface*, TTF_RenderUTF8_Blended_Wrapped,
               (TTF_Font * font, const char* text, SDL_Color fg, Uint32 wrapLength),
               (font, text, fg, wrapLength))
TUMBRA_FORWARD(Ttf, int, TTF_SetFontDirection, (TTF_Font * font, TTF_Direction direction),
               (font, direction))
TUMBRA_FORWARD(Ttf, int, TTF_SetFontScriptName, (TTF_Font * font, const char* script),
               (font, script))
TUMBRA_FORWARD(Ttf, void, TTF_SetFontWrappedAlign, (TTF_Font * font, int align), (font, align))
TUMBRA_FORWARD(Ttf, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h),
               (font, text, w, h))
TUMBRA_FORWARD(Ttf, int, TTF_WasInit, (void), ())
