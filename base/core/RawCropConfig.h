#pragma once

namespace ZqCamera {

// What the product's raw-crop file says.
class RawCropConfig {};

}  // namespace ZqCamera
