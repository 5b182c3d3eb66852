/* The FreeType modules the page links: the page ships one TrueType font, drawn in grey levels
   with its own hinting instructions. The drivers of other font formats, the other renderers and
   the automatic hinter (which FreeType uses only for fonts without instructions) stay out. */
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
