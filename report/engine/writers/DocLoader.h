#pragma once
// Puts a document model into an editor: paragraphs and runs by their style
// numbers, page breaks, pictures, and tables through the editor's table
// items. The editor's document is replaced.

#include "DocModel.h"

class TRichViewEdit;

void LoadDocModel(TRichViewEdit& editor, const TDocModel& document);
