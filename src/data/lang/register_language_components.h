#pragma once
// Makes the localising components known to templates: "MultiLanSet" (fields "msgID" and
// "indexOfArray") and "MultiLanImageSet" (no fields). Call once at start-up.
void registerLanguageComponents();
