#pragma once
// The workbook import a dropped file's name chooses, by a page's rules.
