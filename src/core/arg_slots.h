// The argument slots of the records that recognisers read, one name for
// the decoder that fills a slot and the recogniser that reads it.
#pragma once

namespace tessel {

// gsMoveWd: index, offset, data.
enum move_wd_slot { MOVE_WD_INDEX, MOVE_WD_OFFSET, MOVE_WD_DATA };

// gsMoveMem of Fast3D and F3DEX: length, index, address.
enum move_mem_slot { MOVE_MEM_LENGTH, MOVE_MEM_INDEX, MOVE_MEM_ADDRESS };

// gsMoveMem of F3DEX2: length, index, offset, address.
enum move_mem_f3dex2_slot { MOVE_MEM2_LENGTH, MOVE_MEM2_INDEX, MOVE_MEM2_OFFSET, MOVE_MEM2_ADDRESS };

// gsSPLight: the light's address and its number from 1.
enum light_slot { LIGHT_ADDRESS, LIGHT_NUMBER };

// gsBranchZ: the vertex, the depth as zval, the near and far planes, the
// projection flag and the depth range.
enum branch_z_slot {
    BRANCH_Z_VTX,
    BRANCH_Z_ZVAL,
    BRANCH_Z_NEAR,
    BRANCH_Z_FAR,
    BRANCH_Z_FLAG,
    BRANCH_Z_ZMIN,
    BRANCH_Z_ZMAX
};

// gsTexRect and gsTexRectFlip: the corners, then the tile.
enum tex_rect_slot { TEX_RECT_ULX, TEX_RECT_ULY, TEX_RECT_LRX, TEX_RECT_LRY, TEX_RECT_TILE };

// gsLoadUcode: the text address and the size of the data.
enum load_ucode_slot { LOAD_UCODE_TEXT, LOAD_UCODE_DATA_SIZE };

// The commands of one word (gsDPHalf1, gsDPHalf2, gsDPHalfCont, gsSPNumLights,
// gsSPLookAtX, gsSPLookAtY, ...): the word, or what it stands for.
enum word_slot { WORD_VALUE };

} // namespace tessel
