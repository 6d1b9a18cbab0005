// The raster operation table and its row loops, for inclusion by rop.cpp and rop_avx2.cpp only.
//
// Everything here is in an unnamed namespace, so each file that includes it gets its own copy,
// compiled for its own instruction set: rop_avx2.cpp builds the same loops for AVX2 and rop.cpp
// picks them at run time when the processor has it. Include the standard headers before any
// target pragma, so that only these loops change.
#pragma once

#include "gdi/rop.h"

#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orv::gdi {
namespace {

// Each entry is the operation with that truth table, written as one of its shortest formulas over
// the pattern p, the source s and the destination d. The standard named codes are marked.
constexpr RopFormula kFormulas[256] = {
    /* 0x00 BLACKNESS   */ [](Px, Px, Px) -> Px { return 0u; },
    /* 0x01             */ [](Px p, Px s, Px d) -> Px { return ~(p | (s | d)); },
    /* 0x02             */ [](Px p, Px s, Px d) -> Px { return d & ~(p | s); },
    /* 0x03             */ [](Px p, Px s, Px) -> Px { return ~(p | s); },
    /* 0x04             */ [](Px p, Px s, Px d) -> Px { return s & ~(p | d); },
    /* 0x05             */ [](Px p, Px, Px d) -> Px { return ~(p | d); },
    /* 0x06             */ [](Px p, Px s, Px d) -> Px { return p ^ (p | (s ^ d)); },
    /* 0x07             */ [](Px p, Px s, Px d) -> Px { return ~(p | (s & d)); },
    /* 0x08             */ [](Px p, Px s, Px d) -> Px { return p ^ (p | (s & d)); },
    /* 0x09             */ [](Px p, Px s, Px d) -> Px { return ~(p | (s ^ d)); },
    /* 0x0A             */ [](Px p, Px, Px d) -> Px { return p ^ (p | d); },
    /* 0x0B             */ [](Px p, Px s, Px d) -> Px { return ~(p | (s & ~d)); },
    /* 0x0C             */ [](Px p, Px s, Px) -> Px { return p ^ (p | s); },
    /* 0x0D             */ [](Px p, Px s, Px d) -> Px { return ~(p | (s ^ (s | d))); },
    /* 0x0E             */ [](Px p, Px s, Px d) -> Px { return p ^ (p | (s | d)); },
    /* 0x0F             */ [](Px p, Px, Px) -> Px { return ~p; },
    /* 0x10             */ [](Px p, Px s, Px d) -> Px { return p & ~(s | d); },
    /* 0x11 NOTSRCERASE */ [](Px, Px s, Px d) -> Px { return ~(s | d); },
    /* 0x12             */ [](Px p, Px s, Px d) -> Px { return s ^ (s | (p ^ d)); },
    /* 0x13             */ [](Px p, Px s, Px d) -> Px { return ~(s | (p & d)); },
    /* 0x14             */ [](Px p, Px s, Px d) -> Px { return d ^ (d | (p ^ s)); },
    /* 0x15             */ [](Px p, Px s, Px d) -> Px { return ~(d | (p & s)); },
    /* 0x16             */ [](Px p, Px s, Px d) -> Px { return p ^ ((p & s) | (s ^ d)); },
    /* 0x17             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ ((p ^ s) & (p ^ d))); },
    /* 0x18             */ [](Px p, Px s, Px d) -> Px { return (p ^ s) & (p ^ d); },
    /* 0x19             */ [](Px p, Px s, Px d) -> Px { return ~((p & s) | (s ^ d)); },
    /* 0x1A             */ [](Px p, Px s, Px d) -> Px { return p ^ (d | (p & s)); },
    /* 0x1B             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (d & (p ^ s))); },
    /* 0x1C             */ [](Px p, Px s, Px d) -> Px { return p ^ (s | (p & d)); },
    /* 0x1D             */ [](Px p, Px s, Px d) -> Px { return ~(d ^ (s & (p ^ d))); },
    /* 0x1E             */ [](Px p, Px s, Px d) -> Px { return p ^ (s | d); },
    /* 0x1F             */ [](Px p, Px s, Px d) -> Px { return ~(p & (s | d)); },
    /* 0x20             */ [](Px p, Px s, Px d) -> Px { return p & (s ^ (s | d)); },
    /* 0x21             */ [](Px p, Px s, Px d) -> Px { return ~(s | (p ^ d)); },
    /* 0x22             */ [](Px, Px s, Px d) -> Px { return s ^ (s | d); },
    /* 0x23             */ [](Px p, Px s, Px d) -> Px { return ~(s | (p & ~d)); },
    /* 0x24             */ [](Px p, Px s, Px d) -> Px { return (p ^ s) & (s ^ d); },
    /* 0x25             */ [](Px p, Px s, Px d) -> Px { return ~((p & s) | (p ^ d)); },
    /* 0x26             */ [](Px p, Px s, Px d) -> Px { return s ^ (d | (p & s)); },
    /* 0x27             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (d & (p ^ s))); },
    /* 0x28             */ [](Px p, Px s, Px d) -> Px { return d & (p ^ s); },
    /* 0x29             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (s ^ (d | (p & s)))); },
    /* 0x2A             */ [](Px p, Px s, Px d) -> Px { return d & ~(p & s); },
    /* 0x2B             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ ((p ^ s) & (s ^ d))); },
    /* 0x2C             */ [](Px p, Px s, Px d) -> Px { return s ^ (p & (s | d)); },
    /* 0x2D             */ [](Px p, Px s, Px d) -> Px { return p ^ (s | ~d); },
    /* 0x2E             */ [](Px p, Px s, Px d) -> Px { return p ^ (s | (p ^ d)); },
    /* 0x2F             */ [](Px p, Px s, Px d) -> Px { return ~(p & (s | ~d)); },
    /* 0x30             */ [](Px p, Px s, Px) -> Px { return p & ~s; },
    /* 0x31             */ [](Px p, Px s, Px d) -> Px { return ~(s | (p ^ (p | d))); },
    /* 0x32             */ [](Px p, Px s, Px d) -> Px { return s ^ (p | (s | d)); },
    /* 0x33 NOTSRCCOPY  */ [](Px, Px s, Px) -> Px { return ~s; },
    /* 0x34             */ [](Px p, Px s, Px d) -> Px { return s ^ (p | (s & d)); },
    /* 0x35             */ [](Px p, Px s, Px d) -> Px { return ~(d ^ (p & (s ^ d))); },
    /* 0x36             */ [](Px p, Px s, Px d) -> Px { return s ^ (p | d); },
    /* 0x37             */ [](Px p, Px s, Px d) -> Px { return ~(s & (p | d)); },
    /* 0x38             */ [](Px p, Px s, Px d) -> Px { return p ^ (s & (p | d)); },
    /* 0x39             */ [](Px p, Px s, Px d) -> Px { return s ^ (p | ~d); },
    /* 0x3A             */ [](Px p, Px s, Px d) -> Px { return s ^ (p | (s ^ d)); },
    /* 0x3B             */ [](Px p, Px s, Px d) -> Px { return ~(s & (p | ~d)); },
    /* 0x3C             */ [](Px p, Px s, Px) -> Px { return p ^ s; },
    /* 0x3D             */ [](Px p, Px s, Px d) -> Px { return p ^ (s | ~(p | d)); },
    /* 0x3E             */ [](Px p, Px s, Px d) -> Px { return p ^ (s | (p ^ (p | d))); },
    /* 0x3F             */ [](Px p, Px s, Px) -> Px { return ~(p & s); },
    /* 0x40             */ [](Px p, Px s, Px d) -> Px { return p & (s & ~d); },
    /* 0x41             */ [](Px p, Px s, Px d) -> Px { return ~(d | (p ^ s)); },
    /* 0x42             */ [](Px p, Px s, Px d) -> Px { return (p ^ d) & (s ^ d); },
    /* 0x43             */ [](Px p, Px s, Px d) -> Px { return ~((p ^ s) | (p & d)); },
    /* 0x44 SRCERASE    */ [](Px, Px s, Px d) -> Px { return s & ~d; },
    /* 0x45             */ [](Px p, Px s, Px d) -> Px { return ~(d | (p & ~s)); },
    /* 0x46             */ [](Px p, Px s, Px d) -> Px { return d ^ (s | (p & d)); },
    /* 0x47             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (s & (p ^ d))); },
    /* 0x48             */ [](Px p, Px s, Px d) -> Px { return s & (p ^ d); },
    /* 0x49             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (d ^ (s | (p & d)))); },
    /* 0x4A             */ [](Px p, Px s, Px d) -> Px { return d ^ (p & (s | d)); },
    /* 0x4B             */ [](Px p, Px s, Px d) -> Px { return p ^ (d | ~s); },
    /* 0x4C             */ [](Px p, Px s, Px d) -> Px { return s & ~(p & d); },
    /* 0x4D             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ ((p ^ d) & (s ^ d))); },
    /* 0x4E             */ [](Px p, Px s, Px d) -> Px { return p ^ (d | (p ^ s)); },
    /* 0x4F             */ [](Px p, Px s, Px d) -> Px { return ~(p & (d | ~s)); },
    /* 0x50             */ [](Px p, Px, Px d) -> Px { return p & ~d; },
    /* 0x51             */ [](Px p, Px s, Px d) -> Px { return ~(d | (p ^ (p | s))); },
    /* 0x52             */ [](Px p, Px s, Px d) -> Px { return d ^ (p | (s & d)); },
    /* 0x53             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (p & (s ^ d))); },
    /* 0x54             */ [](Px p, Px s, Px d) -> Px { return d ^ (p | (s | d)); },
    /* 0x55 DSTINVERT   */ [](Px, Px, Px d) -> Px { return ~d; },
    /* 0x56             */ [](Px p, Px s, Px d) -> Px { return d ^ (p | s); },
    /* 0x57             */ [](Px p, Px s, Px d) -> Px { return ~(d & (p | s)); },
    /* 0x58             */ [](Px p, Px s, Px d) -> Px { return p ^ (d & (p | s)); },
    /* 0x59             */ [](Px p, Px s, Px d) -> Px { return d ^ (p | ~s); },
    /* 0x5A PATINVERT   */ [](Px p, Px, Px d) -> Px { return p ^ d; },
    /* 0x5B             */ [](Px p, Px s, Px d) -> Px { return p ^ (d | ~(p | s)); },
    /* 0x5C             */ [](Px p, Px s, Px d) -> Px { return d ^ (p | (s ^ d)); },
    /* 0x5D             */ [](Px p, Px s, Px d) -> Px { return ~(d & (p | ~s)); },
    /* 0x5E             */ [](Px p, Px s, Px d) -> Px { return p ^ (d | (p ^ (p | s))); },
    /* 0x5F             */ [](Px p, Px, Px d) -> Px { return ~(p & d); },
    /* 0x60             */ [](Px p, Px s, Px d) -> Px { return p & (s ^ d); },
    /* 0x61             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (d ^ (p | (s & d)))); },
    /* 0x62             */ [](Px p, Px s, Px d) -> Px { return d ^ (s & (p | d)); },
    /* 0x63             */ [](Px p, Px s, Px d) -> Px { return s ^ (d | ~p); },
    /* 0x64             */ [](Px p, Px s, Px d) -> Px { return s ^ (d & (p | s)); },
    /* 0x65             */ [](Px p, Px s, Px d) -> Px { return d ^ (s | ~p); },
    /* 0x66 SRCINVERT   */ [](Px, Px s, Px d) -> Px { return s ^ d; },
    /* 0x67             */ [](Px p, Px s, Px d) -> Px { return s ^ (d | ~(p | s)); },
    /* 0x68             */ [](Px p, Px s, Px d) -> Px { return (p & s) ^ (d & (p | s)); },
    /* 0x69             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (s ^ d)); },
    /* 0x6A             */ [](Px p, Px s, Px d) -> Px { return d ^ (p & s); },
    /* 0x6B             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (s ^ (d & (p | s)))); },
    /* 0x6C             */ [](Px p, Px s, Px d) -> Px { return s ^ (p & d); },
    /* 0x6D             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (d ^ (s & (p | d)))); },
    /* 0x6E             */ [](Px p, Px s, Px d) -> Px { return s ^ (d & (p | ~s)); },
    /* 0x6F             */ [](Px p, Px s, Px d) -> Px { return ~p | (s ^ d); },
    /* 0x70             */ [](Px p, Px s, Px d) -> Px { return p & ~(s & d); },
    /* 0x71             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ ((p ^ s) | (p ^ d))); },
    /* 0x72             */ [](Px p, Px s, Px d) -> Px { return s ^ (d | (p ^ s)); },
    /* 0x73             */ [](Px p, Px s, Px d) -> Px { return ~(s & (d | ~p)); },
    /* 0x74             */ [](Px p, Px s, Px d) -> Px { return d ^ (s | (p ^ d)); },
    /* 0x75             */ [](Px p, Px s, Px d) -> Px { return ~(d & (s | ~p)); },
    /* 0x76             */ [](Px p, Px s, Px d) -> Px { return s ^ (d | (p & ~s)); },
    /* 0x77             */ [](Px, Px s, Px d) -> Px { return ~(s & d); },
    /* 0x78             */ [](Px p, Px s, Px d) -> Px { return p ^ (s & d); },
    /* 0x79             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (d ^ (p & (s | d)))); },
    /* 0x7A             */ [](Px p, Px s, Px d) -> Px { return p ^ (d & (s | ~p)); },
    /* 0x7B             */ [](Px p, Px s, Px d) -> Px { return ~s | (p ^ d); },
    /* 0x7C             */ [](Px p, Px s, Px d) -> Px { return p ^ (s & (d | ~p)); },
    /* 0x7D             */ [](Px p, Px s, Px d) -> Px { return ~d | (p ^ s); },
    /* 0x7E             */ [](Px p, Px s, Px d) -> Px { return (p ^ s) | (p ^ d); },
    /* 0x7F             */ [](Px p, Px s, Px d) -> Px { return ~(p & (s & d)); },
    /* 0x80             */ [](Px p, Px s, Px d) -> Px { return p & (s & d); },
    /* 0x81             */ [](Px p, Px s, Px d) -> Px { return ~((p ^ s) | (p ^ d)); },
    /* 0x82             */ [](Px p, Px s, Px d) -> Px { return d & ~(p ^ s); },
    /* 0x83             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (s & (d | ~p))); },
    /* 0x84             */ [](Px p, Px s, Px d) -> Px { return s & ~(p ^ d); },
    /* 0x85             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (d & (s | ~p))); },
    /* 0x86             */ [](Px p, Px s, Px d) -> Px { return s ^ (d ^ (p & (s | d))); },
    /* 0x87             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (s & d)); },
    /* 0x88 SRCAND      */ [](Px, Px s, Px d) -> Px { return s & d; },
    /* 0x89             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (d | (p & ~s))); },
    /* 0x8A             */ [](Px p, Px s, Px d) -> Px { return d & (s | ~p); },
    /* 0x8B             */ [](Px p, Px s, Px d) -> Px { return ~(d ^ (s | (p ^ d))); },
    /* 0x8C             */ [](Px p, Px s, Px d) -> Px { return s & (d | ~p); },
    /* 0x8D             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (d | (p ^ s))); },
    /* 0x8E             */ [](Px p, Px s, Px d) -> Px { return p ^ ((p ^ s) | (p ^ d)); },
    /* 0x8F             */ [](Px p, Px s, Px d) -> Px { return ~p | (s & d); },
    /* 0x90             */ [](Px p, Px s, Px d) -> Px { return p & ~(s ^ d); },
    /* 0x91             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (d & (p | ~s))); },
    /* 0x92             */ [](Px p, Px s, Px d) -> Px { return p ^ (d ^ (s & (p | d))); },
    /* 0x93             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (p & d)); },
    /* 0x94             */ [](Px p, Px s, Px d) -> Px { return p ^ (s ^ (d & (p | s))); },
    /* 0x95             */ [](Px p, Px s, Px d) -> Px { return ~(d ^ (p & s)); },
    /* 0x96             */ [](Px p, Px s, Px d) -> Px { return p ^ (s ^ d); },
    /* 0x97             */ [](Px p, Px s, Px d) -> Px { return ~((p & s) ^ (d & (p | s))); },
    /* 0x98             */ [](Px p, Px s, Px d) -> Px { return s ^ (d ^ (p | (s | d))); },
    /* 0x99             */ [](Px, Px s, Px d) -> Px { return ~(s ^ d); },
    /* 0x9A             */ [](Px p, Px s, Px d) -> Px { return p ^ (d ^ (p & s)); },
    /* 0x9B             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (d & (p | s))); },
    /* 0x9C             */ [](Px p, Px s, Px d) -> Px { return p ^ (s ^ (p & d)); },
    /* 0x9D             */ [](Px p, Px s, Px d) -> Px { return ~(d ^ (s & (p | d))); },
    /* 0x9E             */ [](Px p, Px s, Px d) -> Px { return s ^ (d ^ (p | (s & d))); },
    /* 0x9F             */ [](Px p, Px s, Px d) -> Px { return ~(p & (s ^ d)); },
    /* 0xA0             */ [](Px p, Px, Px d) -> Px { return p & d; },
    /* 0xA1             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (d | (p ^ (p | s)))); },
    /* 0xA2             */ [](Px p, Px s, Px d) -> Px { return d & (p | ~s); },
    /* 0xA3             */ [](Px p, Px s, Px d) -> Px { return ~(d ^ (p | (s ^ d))); },
    /* 0xA4             */ [](Px p, Px s, Px d) -> Px { return p ^ (d ^ (p | (s | d))); },
    /* 0xA5             */ [](Px p, Px, Px d) -> Px { return ~(p ^ d); },
    /* 0xA6             */ [](Px p, Px s, Px d) -> Px { return p ^ (d ^ (p | s)); },
    /* 0xA7             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (d & (p | s))); },
    /* 0xA8             */ [](Px p, Px s, Px d) -> Px { return d & (p | s); },
    /* 0xA9             */ [](Px p, Px s, Px d) -> Px { return ~(d ^ (p | s)); },
    /* 0xAA             */ [](Px, Px, Px d) -> Px { return d; },
    /* 0xAB             */ [](Px p, Px s, Px d) -> Px { return d | ~(p | s); },
    /* 0xAC             */ [](Px p, Px s, Px d) -> Px { return s ^ (p & (s ^ d)); },
    /* 0xAD             */ [](Px p, Px s, Px d) -> Px { return ~(d ^ (p | (s & d))); },
    /* 0xAE             */ [](Px p, Px s, Px d) -> Px { return d | (p ^ (p | s)); },
    /* 0xAF             */ [](Px p, Px, Px d) -> Px { return d | ~p; },
    /* 0xB0             */ [](Px p, Px s, Px d) -> Px { return p & (d | ~s); },
    /* 0xB1             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (d | (p ^ s))); },
    /* 0xB2             */ [](Px p, Px s, Px d) -> Px { return p ^ ((p ^ d) & (s ^ d)); },
    /* 0xB3             */ [](Px p, Px s, Px d) -> Px { return ~s | (p & d); },
    /* 0xB4             */ [](Px p, Px s, Px d) -> Px { return p ^ (s & ~d); },
    /* 0xB5             */ [](Px p, Px s, Px d) -> Px { return ~(d ^ (p & (s | d))); },
    /* 0xB6             */ [](Px p, Px s, Px d) -> Px { return p ^ (d ^ (s | (p & d))); },
    /* 0xB7             */ [](Px p, Px s, Px d) -> Px { return ~(s & (p ^ d)); },
    /* 0xB8             */ [](Px p, Px s, Px d) -> Px { return p ^ (s & (p ^ d)); },
    /* 0xB9             */ [](Px p, Px s, Px d) -> Px { return ~(d ^ (s | (p & d))); },
    /* 0xBA             */ [](Px p, Px s, Px d) -> Px { return d | (p & ~s); },
    /* 0xBB MERGEPAINT  */ [](Px, Px s, Px d) -> Px { return d | ~s; },
    /* 0xBC             */ [](Px p, Px s, Px d) -> Px { return (p ^ s) | (p & d); },
    /* 0xBD             */ [](Px p, Px s, Px d) -> Px { return ~((p ^ d) & (s ^ d)); },
    /* 0xBE             */ [](Px p, Px s, Px d) -> Px { return d | (p ^ s); },
    /* 0xBF             */ [](Px p, Px s, Px d) -> Px { return d | ~(p & s); },
    /* 0xC0 MERGECOPY   */ [](Px p, Px s, Px) -> Px { return p & s; },
    /* 0xC1             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (s | (p ^ (p | d)))); },
    /* 0xC2             */ [](Px p, Px s, Px d) -> Px { return p ^ (s ^ (p | (s | d))); },
    /* 0xC3             */ [](Px p, Px s, Px) -> Px { return ~(p ^ s); },
    /* 0xC4             */ [](Px p, Px s, Px d) -> Px { return s & (p | ~d); },
    /* 0xC5             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (p | (s ^ d))); },
    /* 0xC6             */ [](Px p, Px s, Px d) -> Px { return p ^ (s ^ (p | d)); },
    /* 0xC7             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (s & (p | d))); },
    /* 0xC8             */ [](Px p, Px s, Px d) -> Px { return s & (p | d); },
    /* 0xC9             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (p | d)); },
    /* 0xCA             */ [](Px p, Px s, Px d) -> Px { return d ^ (p & (s ^ d)); },
    /* 0xCB             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (p | (s & d))); },
    /* 0xCC SRCCOPY     */ [](Px, Px s, Px) -> Px { return s; },
    /* 0xCD             */ [](Px p, Px s, Px d) -> Px { return s | ~(p | d); },
    /* 0xCE             */ [](Px p, Px s, Px d) -> Px { return s | (p ^ (p | d)); },
    /* 0xCF             */ [](Px p, Px s, Px) -> Px { return s | ~p; },
    /* 0xD0             */ [](Px p, Px s, Px d) -> Px { return p & (s | ~d); },
    /* 0xD1             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (s | (p ^ d))); },
    /* 0xD2             */ [](Px p, Px s, Px d) -> Px { return p ^ (s ^ (s | d)); },
    /* 0xD3             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (p & (s | d))); },
    /* 0xD4             */ [](Px p, Px s, Px d) -> Px { return p ^ ((p ^ s) & (s ^ d)); },
    /* 0xD5             */ [](Px p, Px s, Px d) -> Px { return ~d | (p & s); },
    /* 0xD6             */ [](Px p, Px s, Px d) -> Px { return p ^ (s ^ (d | (p & s))); },
    /* 0xD7             */ [](Px p, Px s, Px d) -> Px { return ~(d & (p ^ s)); },
    /* 0xD8             */ [](Px p, Px s, Px d) -> Px { return p ^ (d & (p ^ s)); },
    /* 0xD9             */ [](Px p, Px s, Px d) -> Px { return ~(s ^ (d | (p & s))); },
    /* 0xDA             */ [](Px p, Px s, Px d) -> Px { return (p & s) | (p ^ d); },
    /* 0xDB             */ [](Px p, Px s, Px d) -> Px { return ~((p ^ s) & (s ^ d)); },
    /* 0xDC             */ [](Px p, Px s, Px d) -> Px { return s | (p & ~d); },
    /* 0xDD             */ [](Px, Px s, Px d) -> Px { return s | ~d; },
    /* 0xDE             */ [](Px p, Px s, Px d) -> Px { return s | (p ^ d); },
    /* 0xDF             */ [](Px p, Px s, Px d) -> Px { return s | ~(p & d); },
    /* 0xE0             */ [](Px p, Px s, Px d) -> Px { return p & (s | d); },
    /* 0xE1             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (s | d)); },
    /* 0xE2             */ [](Px p, Px s, Px d) -> Px { return d ^ (s & (p ^ d)); },
    /* 0xE3             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (s | (p & d))); },
    /* 0xE4             */ [](Px p, Px s, Px d) -> Px { return s ^ (d & (p ^ s)); },
    /* 0xE5             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ (d | (p & s))); },
    /* 0xE6             */ [](Px p, Px s, Px d) -> Px { return (p & s) | (s ^ d); },
    /* 0xE7             */ [](Px p, Px s, Px d) -> Px { return ~((p ^ s) & (p ^ d)); },
    /* 0xE8             */ [](Px p, Px s, Px d) -> Px { return p ^ ((p ^ s) & (p ^ d)); },
    /* 0xE9             */ [](Px p, Px s, Px d) -> Px { return ~(p ^ ((p & s) | (s ^ d))); },
    /* 0xEA             */ [](Px p, Px s, Px d) -> Px { return d | (p & s); },
    /* 0xEB             */ [](Px p, Px s, Px d) -> Px { return d | ~(p ^ s); },
    /* 0xEC             */ [](Px p, Px s, Px d) -> Px { return s | (p & d); },
    /* 0xED             */ [](Px p, Px s, Px d) -> Px { return s | ~(p ^ d); },
    /* 0xEE SRCPAINT    */ [](Px, Px s, Px d) -> Px { return s | d; },
    /* 0xEF             */ [](Px p, Px s, Px d) -> Px { return s | (d | ~p); },
    /* 0xF0 PATCOPY     */ [](Px p, Px, Px) -> Px { return p; },
    /* 0xF1             */ [](Px p, Px s, Px d) -> Px { return p | ~(s | d); },
    /* 0xF2             */ [](Px p, Px s, Px d) -> Px { return p | (s ^ (s | d)); },
    /* 0xF3             */ [](Px p, Px s, Px) -> Px { return p | ~s; },
    /* 0xF4             */ [](Px p, Px s, Px d) -> Px { return p | (s & ~d); },
    /* 0xF5             */ [](Px p, Px, Px d) -> Px { return p | ~d; },
    /* 0xF6             */ [](Px p, Px s, Px d) -> Px { return p | (s ^ d); },
    /* 0xF7             */ [](Px p, Px s, Px d) -> Px { return p | ~(s & d); },
    /* 0xF8             */ [](Px p, Px s, Px d) -> Px { return p | (s & d); },
    /* 0xF9             */ [](Px p, Px s, Px d) -> Px { return p | ~(s ^ d); },
    /* 0xFA             */ [](Px p, Px, Px d) -> Px { return p | d; },
    /* 0xFB PATPAINT    */ [](Px p, Px s, Px d) -> Px { return p | (d | ~s); },
    /* 0xFC             */ [](Px p, Px s, Px) -> Px { return p | s; },
    /* 0xFD             */ [](Px p, Px s, Px d) -> Px { return p | (s | ~d); },
    /* 0xFE             */ [](Px p, Px s, Px d) -> Px { return p | (s | d); },
    /* 0xFF WHITENESS   */ [](Px, Px, Px) -> Px { return ~0u; },
};

// Copies a row. glibc copies rows of a few kilobytes with "rep movsb", which runs ten to twenty
// times slower when source and destination lie (nearly) a multiple of 4 KB apart, as the same rows of
// two page-aligned bitmaps do; such rows go through a plain vector loop instead.
void CopyRow(Px* dst, const Px* src, int count) {
#if defined(__SSE2__)
    const auto distance =
        (reinterpret_cast<std::uintptr_t>(dst) - reinterpret_cast<std::uintptr_t>(src)) & 4095;
    const bool near_4k = distance < 256 || distance > 4096 - 256;
    if (near_4k && (dst <= src || dst >= src + count)) { // and a forward copy is safe
        int i = 0;
        for (; i + 16 <= count; i += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 4));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 8));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 12));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), a);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), b);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), c);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 12), d);
        }
        for (; i < count; ++i)
            dst[i] = src[i];
        return;
    }
#endif
    std::memmove(dst, src, static_cast<std::size_t>(count) * sizeof(Px));
}

// One row loop per operation, with the formula inlined, so every operation runs at the speed of a
// plain loop the compiler can vectorise; source and pattern are read only when the formula uses them.
template <std::size_t I> void Row(Px* dst, const Px* src, const Px* pattern, int count) {
    constexpr RopFormula f = kFormulas[I];
    constexpr auto i8 = static_cast<std::uint8_t>(I);
    if constexpr (I == 0xCC) {
        CopyRow(dst, src, count);
    } else if constexpr (!RopUsesSource(i8) && !RopUsesDest(i8)) {
        // Pattern or constant fills: write the row's eight pixels over and over.
        int i = 0;
        for (; i + 8 <= count; i += 8)
            for (int k = 0; k < 8; ++k)
                dst[i + k] = f(pattern[k], 0, 0) & kPixelMask;
        for (; i < count; ++i)
            dst[i] = f(pattern[i & 7], 0, 0) & kPixelMask;
    } else if constexpr (!RopUsesPattern(i8)) {
        for (int i = 0; i < count; ++i) {
            Px s = 0;
            if constexpr (RopUsesSource(i8)) s = src[i];
            dst[i] = f(0, s, dst[i]) & kPixelMask;
        }
    } else {
        for (int i = 0; i < count; ++i) {
            Px s = 0;
            if constexpr (RopUsesSource(i8)) s = src[i];
            dst[i] = f(pattern[i & 7], s, dst[i]) & kPixelMask;
        }
    }
}

struct RowTable {
    RopRow rows[256];
};

template <std::size_t... I> constexpr RowTable MakeRows(std::index_sequence<I...>) {
    return {&Row<I>...};
}

constexpr RowTable kRows = MakeRows(std::make_index_sequence<256>{});

// Every formula must agree with the truth table it stands in for.
constexpr bool FormulasMatchTheirCodes() {
    for (unsigned i = 0; i < 256; ++i)
        if ((kFormulas[i](0xF0, 0xCC, 0xAA) & 0xFF) != i) return false;
    return true;
}
static_assert(FormulasMatchTheirCodes());

} // namespace
} // namespace orv::gdi
