// Resource holder; the resources are attached below.
