/*
 * Draws the stage, or the square around the face, into a bitmap and hands it to the photo library
 * with the look as JSON. preparePicture comes first: it walks the display tree and readies its
 * drawings in the raster cache that the captures then use. The library answers through one of two
 * callbacks, which log, speak and show a notice.
 */
#include "dressup/Photos.h"

#include "dressup/PhotoNotice.h"

#include "look/LookJson.h"
#include "platform/DebugLog.h"
#include "platform/Overlay.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"
#include "platform/Services.h"
#include "platform/speech/Voice.h"
#include "platform/text/ArtWords.h"
#include "platform/Stage.h"
#include "platform/photos/PhotoLibrary.h"

namespace kavela {

namespace {
constexpr uint32_t kOpaqueWhite = 0xffffffff;
constexpr double kFaceLeft = 75, kFaceTop = 35, kFaceSide = 220;
}  // namespace

namespace {
void shownDrawings(const DisplayObject& node, const ColorTransform& ct, std::vector<RasterCache::Wanted>& out) {
  for (auto& child : node.children()) {
    // A hidden or fully transparent node is skipped with its whole subtree.
    if (!child->shown() || child->alpha <= 0) continue;
    // The child's own colours apply first, then those inherited from its parents.
    ColorTransform t = child->colorTransform().isIdentity() ? ct : child->colorTransform().then(ct);
    if (const Drawing* d = child->drawing()) out.push_back({d, t});
    shownDrawings(*child, t, out);
  }
}
}  // namespace

void preparePicture() {
  std::vector<RasterCache::Wanted> wanted;
  shownDrawings(Stage::current(), ColorTransform{}, wanted);
  Stage::current().rasters().prepare(wanted, 1.0);
}

Bitmap wholeStagePicture() {
  Stage& stage = Stage::current();
  // The object must keep its name: a temporary would end before the capture.
  Overlay::HiddenInPictures hidden;  // the focus ring and the keys' help are the player's alone
  return Renderer::capture(stage, stage.rasters(), 0, 0, {0, 0, double(stage.stageWidth()), double(stage.stageHeight())}, kOpaqueWhite);
}

Bitmap facePicture() {
  Stage& stage = Stage::current();
  Overlay::HiddenInPictures hidden;
  // The shift brings stage pixel (75, 35) to (0, 0) and (294, 254) to (219, 219), the square's
  // last pixel.
  return Renderer::capture(stage, stage.rasters(), -kFaceLeft, -kFaceTop, {0, 0, kFaceSide, kFaceSide}, kOpaqueWhite);
}

bool photoLibraryCanTakePictures() {
  return Services::current().photos().canTakePictures();
}

// The player learns where the picture went, or that it could not be written, from the
// window's notice; the debug lines stay as they are.
void addToPhotoLibrary(Bitmap picture, const OutfitState& look) {
  PhotoLibrary& photos = Services::current().photos();
  // Both callbacks hold their own copy, so they can run after this function has returned.
  std::filesystem::path folder = photos.folder();
  photos.add(
      std::move(picture), lookAsJson(look),
      [folder] {
        debugLog("撮ったよ〜");
        Voice::current().say(tr("しゃしんを ほぞんしたよ"));
        tellPhotoSaved(folder);
      },
      [folder](const std::string& why) {
        debugLog("メモリ不足です");
        Voice::current().say(tr("しゃしんを ほぞんできなかったよ"));
        debugLog("photo library: " + why);
        tellPhotoNotSaved(folder);
      });
}

}  // namespace kavela
