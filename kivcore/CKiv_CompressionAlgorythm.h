#pragma once

/// The kinds of compression. Nothing chooses by them.
enum tagEKIV_CompressionAlgorithm {
    EKIV_CMPRALG_Unknown,
    EKIV_CMPRALG_Default,
    EKIV_CMPRALG_RLE,
    EKIV_CMPRALG_LZW,
    EKIV_CMPRALG_NO,
};

/// The interface of a run-length coder. It codes NOTHING: both operations give false and leave their arguments alone.
class CKiv_CompressionRLE {
public:
    bool CompressBytes(unsigned char* /*source*/, long /*length*/, unsigned char* /*target*/, long& /*targetLength*/) {
        return false;
    }
    bool DecompressBytes(unsigned char* /*source*/, unsigned char*& /*target*/, long /*length*/,
                         long& /*targetLength*/) {
        return false;
    }
};
