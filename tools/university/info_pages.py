"""Writes the information pages of the bridges screen (university access exams, universities,
grants, residences) into each language folder's "info" folder, from the texts in info_texts.py.

Run from the repository root: python3 tools/university/info_pages.py
The pages are plain HTML that the program shows in a text browser: no scripts, no pictures,
links only to official sites (opened in the desktop's browser)."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from info_texts import PAGES, FOOTER, LANGUAGES  # noqa: E402

STYLE = ("body { font-family: Arial; font-size: 11pt; color: #000000; } "
         "h1 { color: #800000; font-size: 16pt; } h2 { color: #000080; font-size: 12pt; } "
         "a { color: #0000ff; }")


def render(title, blocks, footer):
    out = ["<html><head><meta charset=\"windows-1252\"><title>%s</title>" % title,
           "<style>%s</style></head><body>" % STYLE, "<h1>%s</h1>" % title]
    for kind, content in blocks:
        if kind == "h":
            out.append("<h2>%s</h2>" % content)
        elif kind == "p":
            out.append("<p>%s</p>" % content)
        elif kind == "ul":
            out.append("<ul>" + "".join("<li>%s</li>" % item for item in content) + "</ul>")
        elif kind == "links":
            out.append("<p>" + "<br>".join("<a href=\"%s\">%s</a>" % (url, text) for text, url in content) + "</p>")
    out.append("<hr><p><i>%s</i></p></body></html>" % footer)
    return "\n".join(out) + "\n"


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "data")
    for lang in LANGUAGES:
        folder = os.path.join(root, lang, "info")
        os.makedirs(folder, exist_ok=True)
        for name, texts in PAGES.items():
            title, blocks = texts[lang]
            with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
                f.write(render(title, blocks, FOOTER[lang]))


if __name__ == "__main__":
    main()
