"""A small PDF writer (standard library only): A4 pages of text in the standard Helvetica fonts,
with Windows-1252 text, rules and boxes. The files it writes are plain ASCII, so the data build
copies them unchanged."""

PAGE_W, PAGE_H = 595, 842
MARGIN = 50

# Helvetica widths (1/1000 em) of the printable ASCII characters; others count as 556.
_HELV = {c: w for c, w in zip(
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
    [278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556, 556, 556,
     556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778, 722, 278,
     500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469,
     556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, 556, 556, 333, 500,
     278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584])}


def text_width(text, size, bold=False):
    total = 0
    for ch in text:
        base = ch
        if ord(ch) > 126:
            import unicodedata
            base = unicodedata.normalize("NFKD", ch)[0]
        total += _HELV.get(base, 556)
    return total * size / 1000.0 * (1.05 if bold else 1.0)


def wrap(text, size, width, bold=False):
    words, lines, line = text.split(), [], ""
    for w in words:
        candidate = (line + " " + w).strip()
        if line and text_width(candidate, size, bold) > width:
            lines.append(line)
            line = w
        else:
            line = candidate
    if line:
        lines.append(line)
    return lines or [""]


def _escape(text):
    out = []
    for b in text.encode("cp1252"):
        c = chr(b)
        if c in "()\\":
            out.append("\\" + c)
        elif 32 <= b < 127:
            out.append(c)
        else:
            out.append("\\%03o" % b)
    return "".join(out)


class Document:
    def __init__(self, title):
        self.title = title
        self.pages = []
        self.ops = None
        self.y = 0
        self.new_page()

    def new_page(self):
        self.ops = []
        self.pages.append(self.ops)
        self.y = PAGE_H - MARGIN

    def ensure(self, height):
        if self.y - height < MARGIN:
            self.new_page()

    def text(self, x, y, text, size=10, bold=False, colour=(0, 0, 0)):
        font = "F2" if bold else "F1"
        self.ops.append("%.3f %.3f %.3f rg BT /%s %.1f Tf %.1f %.1f Td (%s) Tj ET"
                        % (colour[0], colour[1], colour[2], font, size, x, y, _escape(text)))

    def rect(self, x, y, w, h, fill=None, stroke=None):
        ops = []
        if fill:
            ops.append("%.3f %.3f %.3f rg" % fill)
        if stroke:
            ops.append("%.3f %.3f %.3f RG 0.8 w" % stroke)
        ops.append("%.1f %.1f %.1f %.1f re %s" % (x, y, w, h, "B" if fill and stroke else "f" if fill else "S"))
        self.ops.append(" ".join(ops))

    def line(self, x1, y1, x2, y2, colour=(0.5, 0.5, 0.5)):
        self.ops.append("%.3f %.3f %.3f RG 0.5 w %.1f %.1f m %.1f %.1f l S" % (colour + (x1, y1, x2, y2)))

    def paragraph(self, text, size=10, bold=False, colour=(0, 0, 0), indent=0, gap=4):
        width = PAGE_W - 2 * MARGIN - indent
        for l in wrap(text, size, width, bold):
            self.ensure(size + 3)
            self.y -= size + 3
            self.text(MARGIN + indent, self.y, l, size, bold, colour)
        self.y -= gap

    def notice(self, text, size=9.5):
        """A framed paragraph, for what the reader must not miss."""
        lines = wrap(text, size, PAGE_W - 2 * MARGIN - 16, True)
        height = len(lines) * (size + 3) + 12
        self.ensure(height + 6)
        top = self.y
        self.rect(MARGIN, top - height, PAGE_W - 2 * MARGIN, height, fill=(1, 0.95, 0.8), stroke=(0.5, 0, 0))
        y = top - 6
        for l in lines:
            y -= size + 3
            self.text(MARGIN + 8, y, l, size, True, (0.5, 0, 0))
        self.y = top - height - 10

    def save(self, path):
        objects = []  # object bodies, 1-based numbering

        def add(body):
            objects.append(body)
            return len(objects)

        catalog = add(None)
        pages = add(None)
        f1 = add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")
        f2 = add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>")
        kids = []
        for n, ops in enumerate(self.pages, 1):
            footer = "BT /F1 8 Tf 0.4 0.4 0.4 rg %d 30 Td (%s) Tj ET" % (PAGE_W - MARGIN - 40, _escape("%d / %d" % (n, len(self.pages))))
            stream = "\n".join(ops + [footer])
            content = add("<< /Length %d >>\nstream\n%s\nendstream" % (len(stream), stream))
            kids.append(add("<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] /Resources << /Font << /F1 %d 0 R /F2 %d 0 R >> >> /Contents %d 0 R >>"
                            % (pages, PAGE_W, PAGE_H, f1, f2, content)))
        objects[catalog - 1] = "<< /Type /Catalog /Pages %d 0 R >>" % pages
        objects[pages - 1] = "<< /Type /Pages /Kids [%s] /Count %d >>" % (" ".join("%d 0 R" % k for k in kids), len(kids))
        info = add("<< /Title (%s) /Producer (Caminal 2018/19) >>" % _escape(self.title))
        out = "%PDF-1.4\n"
        offsets = []
        for i, body in enumerate(objects, 1):
            offsets.append(len(out))
            out += "%d 0 obj\n%s\nendobj\n" % (i, body)
        xref = len(out)
        out += "xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
        out += "".join("%010d 00000 n \n" % o for o in offsets)
        out += "trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, catalog, info, xref)
        with open(path, "w", encoding="ascii", newline="\n") as f:
            f.write(out)
