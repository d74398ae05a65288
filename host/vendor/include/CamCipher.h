#pragma once

namespace Kiv {

class CamCipher {
public:
    static void DeInit();
};

}  // namespace Kiv
