#!/usr/bin/env python3
"""Writes the catalogue's enumerations and table rows from catalogue.tsv.

Each line of the data file is: enumeration, pack, name, then the value's table row. The value name is pack + "_" +
name for the catalogue identifiers (PolyChr, PolyAtc, PolyWep, PolyFX; pack "-" for their Null), the name alone for
the other enumerations. Rows:
  PolyChr  S(scale)                        a row of PolyChrDic
  PolyAtc  "-" | preset [show] [setter...]  a row of PolyAtcDic ("-": not supported)
  PolyWep  preset [setter...]               a row of PolyWepDic
  Anim     preset yaw                       a row of AnimDic
  PolyFX   colour tree                      a row of PolyFXDic: colour [leaf, ...] or colour {node, ...}; "" keeps a colour
Setters: P Pxy Pxz Pyz Px Py Pz R Rxy Rxz Ryz Rx Ry Rz S, with their numbers in brackets.

Usage: gen_catalogue.py DATA OUTDIR   (writes OUTDIR/catalogue/poly_enums.hpp, poly_enums.cpp, poly_rows.hpp, poly_rows.cpp)
"""
import os
import re
import sys

ENUMS = ["PolyPack", "PolyChr", "PolyAtc", "PolyWep", "PolyFX", "Anim", "PolyBodyPart", "WepType", "LowPolyAnimal",
         "LowPolyAnimalAnim", "PolyArtAnimal", "PolyArtAnimalAnim", "PolyArtAtc", "PolygonMiniPack", "SimplePack"]
CATALOGUE = {"PolyChr", "PolyAtc", "PolyWep", "PolyFX"}
SETTERS = ["P", "Pxy", "Pxz", "Pyz", "Px", "Py", "Pz", "R", "Rxy", "Rxz", "Ryz", "Rx", "Ry", "Rz", "S"]
ARITY = {s: (3 if len(s) == 1 else len(s) - 1) for s in SETTERS}
ATC_PRESETS = ["PadNone", "PadHips", "PadSpine1", "PadSpine2", "PadSpine3", "PadClavicleL", "PadShoulderL", "PadElbowL",
               "PadHandL", "PadClavicleR", "PadShoulderR", "PadElbowR", "PadHandR", "PadHead", "PadUpperLegL",
               "PadLowerLegL", "PadUpperLegR", "PadLowerLegR"]
WEP_PRESETS = ["PwdHandGun", "PwdLongGun", "PwdMiniGun", "PwdHand", "PwdMini", "PwdBomb", "PwdShield", "PwdAmmo", "PwdArrow",
               "PwdBow", "PwdQuiver", "PwdAttach", "PwdHeavyMGun"]
ANIM_PRESETS = ["Ad", "AdLH", "AdRH", "Ad2H", "AdBow", "AdTorch", "AdSwordIo", "AdPistolRH", "AdPistolImpact", "AdPistolLH",
                "AdRifleX_15Y30", "AdRifleX_15Y45", "AdRifleX_15Y60", "AdRifleX_15Y70", "AdRifleX_5Y45", "AdRifleX_5Y60",
                "AdRifleX0Y90", "AdRifleX5Y75", "AdRifleX10Y70"]
IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
COLOUR = re.compile(r'^(#[0-9A-F]{8}|"")$')


class DataError(Exception):
    pass


def number(text):
    value = float(text)
    return repr(value) + "f"


def setters(tokens, where):
    """[(setter, [numbers])] of tokens like Pyz(0.1,-0.2)."""
    out = []
    for token in tokens:
        m = re.fullmatch(r"([A-Za-z]+)\(([^)]*)\)", token)
        if not m or m.group(1) not in ARITY:
            raise DataError(f"{where}: unknown setter {token}")
        args = m.group(2).split(",")
        if len(args) != ARITY[m.group(1)]:
            raise DataError(f"{where}: {token} takes {ARITY[m.group(1)]} numbers")
        out.append((m.group(1), [number(a) for a in args]))
    return out


def tree(text, where):
    """Preorder items (colour, leaves, nodes) of a colour tree text."""
    items, pos = [], 0

    def colour():
        nonlocal pos
        m = re.compile(r'#[0-9A-F]{8}|""').match(text, pos)
        if not m:
            raise DataError(f"{where}: bad colour tree at {text[pos:]!r}")
        pos = m.end()
        return "" if m.group(0) == '""' else m.group(0)

    def node():
        nonlocal pos
        index = len(items)
        items.append([colour(), 0, 0])
        if pos < len(text) and text[pos] in "[{":
            close, leaf = ("]", True) if text[pos] == "[" else ("}", False)
            pos += 1
            while True:
                if leaf:
                    items.append([colour(), 0, 0])
                    items[index][1] += 1
                else:
                    node()
                    items[index][2] += 1
                if pos < len(text) and text[pos] == ",":
                    pos += 1
                    continue
                if pos < len(text) and text[pos] == close:
                    pos += 1
                    break
                raise DataError(f"{where}: bad colour tree at {text[pos:]!r}")

    node()
    if pos != len(text):
        raise DataError(f"{where}: trailing text {text[pos:]!r}")
    return items


def read(path):
    values = {e: [] for e in ENUMS}
    rows = {e: [] for e in ENUMS}
    with open(path, encoding="utf-8") as f:
        for number_, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            where = f"{path}:{number_}"
            cols = line.split("\t")
            if len(cols) < 3 or cols[0] not in values:
                raise DataError(f"{where}: expected enumeration, pack and name")
            enum, pack, name = cols[:3]
            value = name if pack == "-" else pack + "_" + name
            if not IDENT.match(value):
                raise DataError(f"{where}: {value} is no identifier")
            if enum in CATALOGUE and pack != "-" and "_" in pack:
                raise DataError(f"{where}: a pack name holds no underscore")
            index = len(values[enum])
            values[enum].append(value)
            if len(cols) > 3:
                rows[enum].append((index, cols[3], where))
    for enum, names in values.items():
        if len(set(names)) != len(names):
            raise DataError(f"{enum}: a name is declared twice")
    return values, rows


def enum_header(values):
    out = ["#pragma once", "// Generated from catalogue/catalogue.tsv by catalogue/gen_catalogue.py: do not edit.",
           "// Each enumeration plugs into the engine's enumeration tables as ENG_ENUM's do.",
           '#include "engine/core/enum_table.hpp"', "", "namespace Polygon {", ""]
    for enum in ENUMS:
        names = values[enum]
        out.append(f"enum class {enum} : int {{")
        out += [f"  {n}," for n in names]
        out.append("};")
        out.append(f"struct {enum}EnumEntries_ {{")
        out.append(f"  static const ::eng::detail::EnumEntry entries[{len(names)}];")
        out.append("};")
        out.append(f"inline const auto& EngEnumEntries({enum}) noexcept {{ return {enum}EnumEntries_::entries; }}")
        out.append("")
    out.append("}  // namespace Polygon")
    return "\n".join(out) + "\n"


def enum_source(values):
    out = ["// Generated from catalogue/catalogue.tsv by catalogue/gen_catalogue.py: do not edit.",
           '#include "catalogue/poly_enums.hpp"', "", "namespace Polygon {", ""]
    for enum in ENUMS:
        names = values[enum]
        out.append(f"const ::eng::detail::EnumEntry {enum}EnumEntries_::entries[{len(names)}] = {{")
        out += [f'    {{{i}, "{n}"}},' for i, n in enumerate(names)]
        out.append("};")
        out.append("")
    out.append("}  // namespace Polygon")
    return "\n".join(out) + "\n"


def rows_source(values, rows):
    setter_items, tree_items = [], []

    def setter_span(tokens, where):
        first = len(setter_items)
        for name, args in setters(tokens, where):
            args = args + ["0.0f"] * (3 - len(args))
            setter_items.append(f"    {{RowSetter::{name}, {args[0]}, {args[1]}, {args[2]}}},")
        return first, len(setter_items) - first

    chr_rows, atc_rows, wep_rows, anim_rows, fx_rows = [], [], [], [], []
    for index, text, where in rows["PolyChr"]:
        m = re.fullmatch(r"S\(([^)]*)\)", text)
        if not m:
            raise DataError(f"{where}: a character row is S(scale)")
        chr_rows.append(f"    {{PolyChr::{values['PolyChr'][index]}, {number(m.group(1))}}},")
    for index, text, where in rows["PolyAtc"]:
        key = f"PolyAtc::{values['PolyAtc'][index]}"
        tokens = text.split()
        if tokens == ["-"]:
            atc_rows.append(f"    {{{key}, false, AtcPreset::PadNone, false, 0, 0}},")
            continue
        if tokens[0] not in ATC_PRESETS:
            raise DataError(f"{where}: unknown preset {tokens[0]}")
        show = len(tokens) > 1 and tokens[1] == "show"
        first, count = setter_span(tokens[2 if show else 1:], where)
        atc_rows.append(f"    {{{key}, true, AtcPreset::{tokens[0]}, {str(show).lower()}, {first}, {count}}},")
    for index, text, where in rows["PolyWep"]:
        tokens = text.split()
        if tokens[0] not in WEP_PRESETS:
            raise DataError(f"{where}: unknown preset {tokens[0]}")
        first, count = setter_span(tokens[1:], where)
        wep_rows.append(f"    {{PolyWep::{values['PolyWep'][index]}, WepPreset::{tokens[0]}, {first}, {count}}},")
    for index, text, where in rows["Anim"]:
        tokens = text.split()
        if len(tokens) != 2 or tokens[0] not in ANIM_PRESETS:
            raise DataError(f"{where}: an animation row is preset and yaw")
        anim_rows.append(f"    {{Anim::{values['Anim'][index]}, AnimPreset::{tokens[0]}, {number(tokens[1])}}},")
    for index, text, where in rows["PolyFX"]:
        first = len(tree_items)
        for colour, leaves, nodes in tree(text, where):
            tree_items.append(f'    {{u"{colour}", {leaves}, {nodes}}},')
        fx_rows.append(f"    {{PolyFX::{values['PolyFX'][index]}, {first}}},")
    for enum in ("PolyAtc", "PolyWep", "Anim", "PolyFX", "PolyChr"):
        keys = [i for i, _, _ in rows[enum]]
        if keys != sorted(keys):
            raise DataError(f"{enum}: rows out of value order")

    def array(kind, name, items):
        return [f"const {kind} {name}[{len(items)}] = {{"] + items + ["};", ""]

    out = ["// Generated from catalogue/catalogue.tsv by catalogue/gen_catalogue.py: do not edit.",
           '#include "catalogue/poly_rows.hpp"', "", "namespace Polygon::rows {", ""]
    out += array("SetterRow", "setters", setter_items or ["    {}"])
    out += array("ChrRow", "chrRows", chr_rows)
    out += array("AtcRow", "atcRows", atc_rows)
    out += array("WepRow", "wepRows", wep_rows)
    out += array("AnimRow", "animRows", anim_rows)
    out += array("FxNodeRow", "fxNodes", tree_items)
    out += array("FxRow", "fxRows", fx_rows)
    out.append("}  // namespace Polygon::rows")
    sizes = dict(setters=max(len(setter_items), 1), chrRows=len(chr_rows), atcRows=len(atc_rows), wepRows=len(wep_rows),
                 animRows=len(anim_rows), fxNodes=len(tree_items), fxRows=len(fx_rows))
    return "\n".join(out) + "\n", sizes


def rows_header(sizes):
    def enum(name, items):
        return [f"enum class {name} : std::uint8_t {{ " + ", ".join(items) + " };"]

    out = ["#pragma once", "// Generated from catalogue/catalogue.tsv by catalogue/gen_catalogue.py: do not edit.",
           "// The table rows as data: a preset and the setters chained on its copy.", "#include <cstdint>", "",
           '#include "catalogue/poly_enums.hpp"', "", "namespace Polygon::rows {", ""]
    out += enum("RowSetter", SETTERS)
    out += enum("AtcPreset", ATC_PRESETS)
    out += enum("WepPreset", WEP_PRESETS)
    out += enum("AnimPreset", ANIM_PRESETS)
    out += ["",
            "struct SetterRow {", "  RowSetter setter;", "  float x, y, z;", "};",
            "struct ChrRow {", "  PolyChr key;", "  float s;", "};",
            "struct AtcRow {", "  PolyAtc key;", "  bool supported;", "  AtcPreset preset;", "  bool show;",
            "  std::uint16_t first, count;  // of setters", "};",
            "struct WepRow {", "  PolyWep key;", "  WepPreset preset;", "  std::uint16_t first, count;", "};",
            "struct AnimRow {", "  Anim key;", "  AnimPreset preset;", "  float yaw;", "};",
            "// A colour tree in preorder: a node, its leaves (items without leaves or nodes), then its child nodes.",
            "struct FxNodeRow {", "  const char16_t* colour;", "  std::uint8_t leaves, nodes;", "};",
            "struct FxRow {", "  PolyFX key;", "  std::uint16_t first;  // of fxNodes", "};", ""]
    kinds = dict(setters="SetterRow", chrRows="ChrRow", atcRows="AtcRow", wepRows="WepRow", animRows="AnimRow",
                 fxNodes="FxNodeRow", fxRows="FxRow")
    out += [f"extern const {kinds[name]} {name}[{size}];" for name, size in sizes.items()]
    out += ["", "}  // namespace Polygon::rows"]
    return "\n".join(out) + "\n"


def write(path, text):
    """Writes only when the text changed, so that an unchanged table rebuilds nothing."""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        values, rows = read(sys.argv[1])
        source, sizes = rows_source(values, rows)
    except DataError as error:
        sys.exit(str(error))
    folder = os.path.join(sys.argv[2], "catalogue")
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "poly_enums.hpp"), enum_header(values))
    write(os.path.join(folder, "poly_enums.cpp"), enum_source(values))
    write(os.path.join(folder, "poly_rows.hpp"), rows_header(sizes))
    write(os.path.join(folder, "poly_rows.cpp"), source)


if __name__ == "__main__":
    main()
