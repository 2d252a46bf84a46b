#!/usr/bin/env python3
"""The peers of bench_report_pdf: the same 8-column Chinese table of results
with a repeated heading row, on A4.

  report_pdf_peers.py odt ROWS OUT.odt  writes a plain ODF text table, which
                                         LibreOffice converts at its own speed:
                                         no cell borders, which make its layout
                                         of a long table many times slower
  report_pdf_peers.py pdf ROWS OUT.pdf  writes the PDF with ReportLab
                                         (LongTable, WenQuanYi Zen Hei embedded)
"""

import sys
import zipfile
from xml.sax.saxutils import escape

HEADERS = ["编号", "姓名", "单位", "项目", "赛次", "成绩", "名次", "备注"]
# The bench's column widths in pixels at 96 per inch, and their alignments.
WIDTHS = [40, 90, 110, 100, 40, 50, 40, 50]
ALIGNS = ["C", "C", "C", "C", "C", "R", "C", "C"]
FONT = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"


def rows(count):
    for i in range(count):
        yield [
            str(i + 1),
            "运动员姓名%d" % i,
            "示范市第%d中学" % (i % 40),
            "男子甲组100米",
            "决赛",
            "%d.%02d" % (10 + i % 3, i % 100),
            str(i % 8 + 1),
            "达标" if i % 5 else "破纪录",
        ]


def write_odt(count, path):
    cols = "".join(
        '<style:style style:name="co%d" style:family="table-column">'
        '<style:table-column-properties style:column-width="%.3fin"/></style:style>' % (n, w / 96.0)
        for n, w in enumerate(WIDTHS)
    )
    align = {"C": "center", "R": "end", "L": "start"}
    paras = "".join(
        '<style:style style:name="P%s" style:family="paragraph">'
        '<style:paragraph-properties fo:text-align="%s"/><style:text-properties fo:font-size="9pt" '
        'style:font-size-asian="9pt"/></style:style>' % (a, align[a])
        for a in sorted(set(ALIGNS))
    )
    table_style = (
        '<style:style style:name="ta" style:family="table">'
        '<style:table-properties style:width="%.3fin" table:align="left"/></style:style>' % (sum(WIDTHS) / 96.0)
    )

    def row(values):
        return "<table:table-row>%s</table:table-row>" % "".join(
            '<table:table-cell office:value-type="string"><text:p text:style-name="P%s">%s</text:p></table:table-cell>'
            % (a, escape(v))
            for a, v in zip(ALIGNS, values)
        )

    ns = (
        'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
        'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
        'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
        'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
        'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.2"'
    )
    body = [
        '<?xml version="1.0" encoding="UTF-8"?><office:document-content %s>' % ns,
        "<office:automatic-styles>%s%s%s</office:automatic-styles>" % (table_style, cols, paras),
        '<office:body><office:text><text:p>成绩册</text:p><table:table table:name="T" table:style-name="ta">',
        "".join('<table:table-column table:style-name="co%d"/>' % n for n in range(len(WIDTHS))),
        "<table:table-header-rows>%s</table:table-header-rows>" % row(HEADERS),
    ]
    body.extend(row(r) for r in rows(count))
    body.append("</table:table></office:text></office:body></office:document-content>")
    styles = (
        '<?xml version="1.0" encoding="UTF-8"?><office:document-styles %s><office:automatic-styles>'
        '<style:page-layout style:name="pm"><style:page-layout-properties fo:page-width="210mm" '
        'fo:page-height="297mm" fo:margin="15mm"/></style:page-layout></office:automatic-styles>'
        '<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm"/>'
        "</office:master-styles></office:document-styles>" % ns
    )
    manifest = (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
        '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>'
        '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
        '<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>'
        "</manifest:manifest>"
    )
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.text", zipfile.ZIP_STORED)
        z.writestr("META-INF/manifest.xml", manifest)
        z.writestr("styles.xml", styles)
        z.writestr("content.xml", "".join(body))


def write_pdf(count, path):
    from reportlab.lib import colors
    from reportlab.lib.pagesizes import A4
    from reportlab.lib.units import mm
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont
    from reportlab.platypus import LongTable, Paragraph, SimpleDocTemplate, TableStyle
    from reportlab.lib.styles import ParagraphStyle

    pdfmetrics.registerFont(TTFont("WQY", FONT, subfontIndex=0))
    data = [HEADERS] + list(rows(count))
    style = [
        ("FONT", (0, 0), (-1, -1), "WQY", 9),
        ("GRID", (0, 0), (-1, -1), 0.5, colors.black),
        ("ALIGN", (0, 0), (-1, -1), "CENTER"),
    ]
    style += [("ALIGN", (n, 1), (n, -1), "RIGHT") for n, a in enumerate(ALIGNS) if a == "R"]
    table = LongTable(data, colWidths=[w * 0.75 for w in WIDTHS], repeatRows=1)
    table.setStyle(TableStyle(style))
    doc = SimpleDocTemplate(path, pagesize=A4, leftMargin=15 * mm, rightMargin=15 * mm, topMargin=15 * mm,
                            bottomMargin=15 * mm, title="成绩册%d" % count)
    doc.build([Paragraph("成绩册", ParagraphStyle("title", fontName="WQY", fontSize=14)), table])


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("odt", "pdf"):
        sys.stderr.write(__doc__)
        return 2
    (write_odt if sys.argv[1] == "odt" else write_pdf)(int(sys.argv[2]), sys.argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main())
