/* The microcodes that tessel lists, one line each, in the order of
 * tessel::microcode_kind:
 *   MICROCODE(name, parent, rows, objects, program, GBI switch, description)
 * name      the name that --microcode takes and microcode_kind gives;
 * parent    what its table is made from: SHARED(no-op, set-othermode low,
 *           set-othermode high), the rows that every microcode has, with
 *           the opcodes of those three commands; or FROM(name), the table of
 *           another microcode;
 * rows      the library's list of the rows it adds, replaces or removes;
 * objects   the library's list of the objects its own commands point at,
 *           beside those of its parent's commands that it keeps;
 * program   the program that lists it by default ("" for none: the
 *           microcode is reached by --microcode);
 * GBI switch the switch a listing of it is compiled with ("" for none);
 * description what --help says of it.
 * A parent stands anywhere in the list. */
#ifndef TESSEL_MICROCODES_H
#define TESSEL_MICROCODES_H

/* clang-format off */
#define TESSEL_MICROCODES(MICROCODE) \
    MICROCODE(f3d,     FROM(f3dex),              TESSEL_F3D_DELTA,     TESSEL_F3D_OBJECTS,     "tessel.f3d",    "",            "Fast3D")         \
    MICROCODE(f3dex,   SHARED(0xC0, 0xB9, 0xBA), TESSEL_F3DEX_DELTA,   TESSEL_F3DEX_OBJECTS,   "tessel.f3dex",  "F3DEX_GBI",   "F3DEX")          \
    MICROCODE(f3dex2,  SHARED(0x00, 0xE2, 0xE3), TESSEL_F3DEX2_DELTA,  TESSEL_F3DEX2_OBJECTS,  "tessel.f3dex2", "F3DEX_GBI_2", "F3DEX2")         \
    MICROCODE(f3d_old, FROM(f3d),                TESSEL_F3D_OLD_DELTA, TESSEL_F3D_OLD_OBJECTS, "",              "F3D_OLD",     "the old Fast3D")
/* clang-format on */

#endif /* TESSEL_MICROCODES_H */
