"""Drawing the heroine's garment sheets: pieces with clipped shading and outlines, the
sheet of a layer and its layout."""
from kit import colour_names, raster, sheet, variants
from kit.colour import Tone  # noqa: F401 (the garments take their tones from here)
from kit.figure import warp_svg
from kit.tables import variant_tables


class Sheet:
    def __init__(self, name, variants=None):
        """`variants` names the table ("garment" or "shoes") whose five variants every
        drawing of the sheet is measured under."""
        self.name = name
        self.variants = variants
        self.defs = []
        self.groups = []  # (id, svg)
        self._n = 0

    def uid(self, stem):
        self._n += 1
        return f"{self.name}_{stem}{self._n}"

    def clip(self, d):
        cid = self.uid("clip")
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        return cid

    def grad(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("grad")
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return gid

    def piece(self, d, tone, shades=(), lights=(), sw=2.5, extra="", line=None):
        """A filled shape with shading clipped inside it and a soft outline on top.
        `extra` is more art clipped to the shape (patterns, prints)."""
        out = [f'<path d="{d}" fill="{tone.base}"/>']
        if shades or lights or extra:
            cid = self.clip(d)
            inner = "".join(f'<path d="{s}" fill="{tone.shade}"/>' for s in shades)
            inner += "".join(f'<path d="{s}" fill="{tone.light}"/>' for s in lights)
            out.append(f'<g clip-path="url(#{cid})">{inner}{extra}</g>')
        if sw:
            out.append(f'<path d="{d}" fill="none" stroke="{line or tone.line}" stroke-width="{sw}" '
                       f'stroke-linejoin="round" stroke-linecap="round"/>')
        return "".join(out)

    def add(self, gid, svg):
        self.groups.append((gid, svg))

    def write(self, layout):
        """The sheet, mapped onto the heroine's figure, with its layout."""
        groups = [(gid, warp_svg(body)) for gid, body in self.groups]
        defs = warp_svg("".join(self.defs))
        sheet.write(self.name, (0, 0, 640, 960), groups, layout, defs)
        if self.variants:
            table = variant_tables()[self.variants]
            for gid, body in groups:
                variants.record(self.name, gid.split("_")[-1], body, defs, table)
                colour_names.record(gid.split("_")[-1], raster.render(body, defs).colours(), table)


def line(d, colour, w=2, cap="round", opacity=None):
    op = f' stroke-opacity="{opacity}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{w}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{op}/>')


def fill(d, colour, opacity=None, stroke=None, sw=2):
    op = f' fill-opacity="{opacity}"' if opacity is not None else ""
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{colour}"{op}{st}/>'


def circle(x, y, r, colour, stroke=None, sw=1.5):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{colour}"{st}/>'


def item_layout(symbol, prefix, count, gid_of):
    """A garment symbol: frame n shows item n-1 under the label PREFIXnn; frame 1
    ("nothing worn") has no drawing."""
    labels = {f"{prefix}{i:02d}": i + 1 for i in range(count)}
    items = [{"art": gid_of(i), "frames": [i + 1]} for i in range(1, count)]
    return {symbol: {"frames": count, "labels": labels, "items": items}}
