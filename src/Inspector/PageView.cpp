#include "PageView.h"

PageView::PageView(QWidget *parent) : QWidget(parent) {}
