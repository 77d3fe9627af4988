// Writes the page document as a project file: 50 records of 63 comma-separated items, each
// record ended by CR LF, in Windows-1252. Texts stand between double quotes; the forms of
// project_text.h and, for stories, model/content_form.h keep every character and keep double
// quotes out of them.
#pragma once

#include "io/text_file.h"
#include "model/page_document.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vellumo {

QByteArray ProjectFileBytes(const PageDocument& doc);

// Replaces the file whole; a failed write leaves the previous file as it was and says why.
WriteResult SaveProjectFile(const PageDocument& doc, const QString& path);

// The page height as the file holds it: a whole number, halves rounded to even, kept within the
// 16 bits of its item.
std::int16_t PageHeightForFile(float pageHeight);

}  // namespace vellumo
